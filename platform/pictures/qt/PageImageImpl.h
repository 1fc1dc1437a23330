#pragma once
// Internal to the platform: the picture behind a TPageImage.

#include <QImage>

#include "PageImage.h"

struct TPageImage::Impl {
  QImage image;
};
