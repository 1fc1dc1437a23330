/*
 * Keeps a page as an 8-bit grey QImage behind Impl, so that users of the public header need no Qt.
 */
#include "PageImage.h"

#include <QImage>
#include <QString>

#include "PageImageImpl.h"

TPageImage::TPageImage(int width, int height) : impl_(std::make_unique<Impl>()) {
  // Grey levels are enough for ink on paper and take a quarter of the memory of colour.
  impl_->image = QImage(width, height, QImage::Format_Grayscale8);
  impl_->image.fill(Qt::white);
}

// Defaulted here rather than in the header because unique_ptr can destroy Impl only where its type
// is complete.
TPageImage::~TPageImage() = default;
TPageImage::TPageImage(TPageImage&&) noexcept = default;
TPageImage& TPageImage::operator=(TPageImage&&) noexcept = default;

int TPageImage::Width() const {
  return impl_->image.width();
}

int TPageImage::Height() const {
  return impl_->image.height();
}

bool TPageImage::Ink(int x, int y) const {
  const QImage& image = impl_->image;
  // Dots off the page read as paper, so callers may probe past the edges.
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
    return false;
  }
  return image.constScanLine(y)[x] < 128;
}

bool TPageImage::SavePng(const std::string& path) const {
  return impl_->image.save(QString::fromStdString(path), "PNG");
}
