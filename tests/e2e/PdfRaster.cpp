/*
 * Packs a rendered PDF page into one bit per dot and measures the ink on it. RasterizePdfPage
 * produces the PageRaster; RowRuns and ColumnRuns both scan it through Runs, and
 * FindCalibrationSquare builds on those runs. PageRaster::Ink answers false outside the page, so a
 * scan may go past the edges.
 */
#include "PdfRaster.h"

#include <cmath>
#include <utility>

#include "PdfKit.h"

PageRaster::PageRaster(int width, int height, std::vector<std::uint8_t> packedRows)
    : width_(width), height_(height), stride_((width + 7) / 8), bits_(std::move(packedRows)) {}

bool PageRaster::Ink(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return false;
  }
  return (bits_[static_cast<std::size_t>(y) * stride_ + x / 8] >> (7 - x % 8)) & 1;
}

PageRaster RasterizePdfPage(const std::string& pdf, int page, int dotsPerInch, std::string* error) {
  const TGreyPicture dots = RasterizePdf(pdf, page, dotsPerInch, TPdfDots::Mono, 0, 0, error);
  const std::size_t stride = static_cast<std::size_t>((dots.Width + 7) / 8);
  // Bits start at zero and the spare ones at a row's end stay so; the raster's operator== compares
  // these bytes whole, padding included.
  std::vector<std::uint8_t> bits(stride * dots.Height);
  for (int y = 0; y < dots.Height; ++y) {
    for (int x = 0; x < dots.Width; ++x) {
      if (dots.Ink(x, y)) {
        bits[y * stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return PageRaster(dots.Width, dots.Height, std::move(bits));
}

namespace {

template <class InkAt>
std::vector<InkRun> Runs(int from, int to, InkAt inkAt) {
  std::vector<InkRun> runs;
  bool inside = false;
  // Both ends are included. Ink at 3, 4, 5 and 8 gives the runs 3-5 and 8-8.
  for (int i = from; i <= to; ++i) {
    const bool ink = inkAt(i);
    if (ink && !inside) {
      runs.push_back({i, i});
    } else if (ink) {
      runs.back().last = i;
    }
    inside = ink;
  }
  return runs;
}

}  // namespace

std::vector<InkRun> ColumnRuns(const PageRaster& raster, int x, int top, int bottom) {
  return Runs(top, bottom, [&](int y) { return raster.Ink(x, y); });
}

std::vector<InkRun> RowRuns(const PageRaster& raster, int y, int left, int right) {
  return Runs(left, right, [&](int x) { return raster.Ink(x, y); });
}

const InkRun* NearestRun(const std::vector<InkRun>& runs, double near, double within) {
  const InkRun* best = nullptr;
  for (const InkRun& run : runs) {
    // The strict comparison lets the earlier run win a tie. The result points into the caller's
    // vector and is valid only as long as that is.
    if (best == nullptr || std::fabs(run.Middle() - near) < std::fabs(best->Middle() - near)) {
      best = &run;
    }
  }
  return best != nullptr && std::fabs(best->Middle() - near) <= within ? best : nullptr;
}

CalibrationSquare FindCalibrationSquare(const PageRaster& page) {
  CalibrationSquare square;
  // The first row with ink is taken as the square's top edge, so nothing may be printed above it.
  for (int y = 0; y < page.Height() && square.top < 0; ++y) {
    const std::vector<InkRun> row = RowRuns(page, y, 0, page.Width() - 1);
    if (!row.empty()) {
      square.top = y;
      square.left = row.front().first;
    }
  }
  if (square.top < 0) {
    return square;
  }
  // Just inside the outline's corner, clear of the text.
  const std::vector<InkRun> across = RowRuns(page, square.top + 10, 0, page.Width() - 1);
  const std::vector<InkRun> down = ColumnRuns(page, square.left + 10, 0, page.Height() - 1);
  if (!across.empty() && !down.empty()) {
    // Measures from outer edge to outer edge: runs 100-101 and 1518-1519 give a width of 1420.
    square.width = across.back().last - across.front().first + 1;
    square.height = down.back().last - down.front().first + 1;
  }
  return square;
}
