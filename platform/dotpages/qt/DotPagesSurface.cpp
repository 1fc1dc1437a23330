/*
 * Records a page's drawing calls as closures and, when the page ends, replays them into bands of
 * dots whose rows feed either the PDF or the raster writer. Both writers send their bytes through
 * Write to the sink's device. Finish writes the last page, ends the document and delivers the
 * sink; Abandon discards it instead.
 */
#include "DotPagesSurface.h"

#include <QIODevice>
#include <utility>

#include "PageBands.h"

TDotPagesSurface::TDotPagesSurface(const std::string& title, const TDotPageGeometry& geometry,
                                   std::unique_ptr<TPdfSink> sink)
    : title_(title), geometry_(geometry), sink_(std::move(sink)) {
  const auto write = [this](const void* bytes, std::size_t size) { Write(bytes, size); };
  // A driver's header wins over a named raster, and exactly one of pdf_ and raster_ is made;
  // WritePage and Finish choose by raster_.
  if (geometry_.DriverHeader) {
    raster_.emplace(write, *geometry_.DriverHeader, geometry_.DriverPwg);
  } else if (geometry_.Raster.empty()) {
    pdf_.emplace(write);
  } else {
    raster_.emplace(write, geometry_.Raster, geometry_.Media, geometry_.AppleRaster);
  }
}

void TDotPagesSurface::Write(const void* bytes, std::size_t size) {
  const auto length = static_cast<qint64>(size);
  if (sink_->Device().write(static_cast<const char*>(bytes), length) != length) {
    throw EPrinterError("Could not write the print job \"" + title_ + "\" for " + sink_->Where() +
                        ": " + sink_->Device().errorString().toStdString() + ".");
  }
}

TDotPagesSurface::~TDotPagesSurface() {
  Abandon();
}

void TDotPagesSurface::WritePage() {
  ++pages_;
  // Taking the list out leaves page_ empty for the next page, even when writing this one raises.
  const std::vector<std::function<void(TSurface&)>> page = std::exchange(page_, {});
  TPageBands bands(geometry_.Width, geometry_.Height, geometry_.DotsPerInch,
                   [&page](TSurface& surface) {
                     for (const auto& draw : page) {
                       draw(surface);
                     }
                   });
  const auto rows = [&bands](int y) { return bands.Row(y); };
  if (raster_) {
    raster_->AddPage(geometry_, rows);
  } else {
    pdf_->AddPage(geometry_, rows);
  }
}

void TDotPagesSurface::NewPage() {
  WritePage();
}

void TDotPagesSurface::Rectangle(int x1, int y1, int x2, int y2, int penWidth) {
  page_.push_back([=](TSurface& surface) { surface.Rectangle(x1, y1, x2, y2, penWidth); });
}

void TDotPagesSurface::Line(int x1, int y1, int x2, int y2, int penWidth) {
  page_.push_back([=](TSurface& surface) { surface.Line(x1, y1, x2, y2, penWidth); });
}

void TDotPagesSurface::Text(int x, int y, const std::string& text, const TTextStyle& style) {
  page_.push_back([=](TSurface& surface) { surface.Text(x, y, text, style); });
}

void TDotPagesSurface::Finish() {
  WritePage();
  if (raster_) {
    raster_->Finish();
  } else {
    pdf_->Finish();
  }
  // ended_ is set only after delivery, so a failure up to here still lets the destructor discard
  // the job.
  sink_->Deliver();
  ended_ = true;
}

void TDotPagesSurface::Abandon() noexcept {
  if (ended_) {
    return;
  }
  ended_ = true;
  page_.clear();
  sink_->Discard();
}
