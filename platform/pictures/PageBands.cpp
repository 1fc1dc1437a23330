#include "PageBands.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "DotDrawing.h"

namespace {

// A band of about 16 million dots, 2 MB: the page is drawn again for each band, which costs
// little next to filling and packing its dots.
constexpr long kBandDots = 16L * 1024 * 1024;

int BandHeight(int width, int height) {
  return static_cast<int>(std::clamp<long>(kBandDots / std::max(width, 1), 1, std::max(height, 1)));
}

}  // namespace

struct TPageBands::Band {
  Band(int width, int height, int dotsPerInch) : rows(width, height), texts(dotsPerInch) {}
  TDotRows rows;
  TTextShapes texts;
  bool drawn = false;
};

TPageBands::TPageBands(int width, int height, int dotsPerInch, TPageDrawing draw,
                       TPageOrigin origin, TPageClip clip)
    : width_(width), height_(height), draw_(std::move(draw)), origin_(origin), clip_(clip) {
  try {
    band_ = std::make_unique<Band>(width, BandHeight(width, height), dotsPerInch);
  } catch (const std::bad_alloc&) {
    throw EPrinterError("Not enough memory for a page picture.");
  }
}

TPageBands::~TPageBands() = default;

const unsigned char* TPageBands::Row(int y) {
  TDotRows& rows = band_->rows;
  // Rows come in order: each band is drawn when its first row is asked for (and again should a
  // row above it be asked for).
  if (!band_->drawn || y < rows.Top() || y >= rows.Top() + rows.Height()) {
    rows.Restart(y);
    TDotDrawing surface(rows, origin_.Left, origin_.Top, band_->texts);
    draw_(surface);
    if (clip_.Any()) {
      PaperOutsideClip(rows);
    }
    band_->drawn = true;
  }
  return rows.Row(y);
}

void TPageBands::PaperOutsideClip(TDotRows& rows) const {
  const int left = origin_.Left;
  const int right = origin_.Left + clip_.Width;
  for (int y = rows.Top(); y < rows.Top() + rows.Height(); ++y) {
    if (y < origin_.Top || y >= origin_.Top + clip_.Height) {
      rows.Paint(y, 0, width_, false);
    } else {
      rows.Paint(y, 0, left, false);
      rows.Paint(y, right, width_, false);
    }
  }
}

void TPageBands::RowInto(int y, unsigned char* bits) {
  std::memcpy(bits, Row(y), static_cast<std::size_t>(RowBytes()));
}
