#pragma once
// Internal to the platform: the picture behind a TPageImage.

#include <QImage>

#include "ImageTarget.h"

struct TPageImage::Impl {
  QImage image;
};
