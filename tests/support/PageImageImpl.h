#pragma once
// Internal to the page images: the picture behind a TPageImage.

#include <QImage>

#include "PageImage.h"

struct TPageImage::Impl {
  QImage image;
};
