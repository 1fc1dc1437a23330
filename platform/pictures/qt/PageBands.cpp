#include "PageBands.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PainterSurface.h"

namespace {

// A band of about 4 million dots: 4 MB of grey, redrawn 34 times for an A4 page at 1200 dots
// per inch. Drawing a sheet again is cheap next to filling and packing its dots, and larger
// bands gained no speed when measured.
constexpr long kBandDots = 4L * 1024 * 1024;

// A painter on one band of the page, moved so that page dots land where they belong on it.
class BandSurface final : public TPainterSurface {
 public:
  BandSurface(QImage& band, int top) {
    if (!BeginPainting(band)) {
      throw EPrinterError("Could not start drawing a page picture in memory.");
    }
    Painter().translate(0, -top);
  }
  ~BandSurface() override { EndPainting(); }
  void NewPage() override {}
  void Finish() override {}
  void Abandon() noexcept override {}
};

// Packs one grey row into bits, 1 for paper and 0 for ink.
void PackRow(const uchar* grey, int width, unsigned char* bits) {
  const int whole = width / 8;
  for (int byte = 0; byte < whole; ++byte) {
    const uchar* p = grey + byte * 8;
    bits[byte] = static_cast<unsigned char>(
        (p[0] >= 128) << 7 | (p[1] >= 128) << 6 | (p[2] >= 128) << 5 | (p[3] >= 128) << 4 |
        (p[4] >= 128) << 3 | (p[5] >= 128) << 2 | (p[6] >= 128) << 1 | (p[7] >= 128));
  }
  if (width % 8 != 0) {
    unsigned char last = 0;
    for (int x = whole * 8; x < width; ++x) {
      last |= static_cast<unsigned char>((grey[x] >= 128) << (7 - x % 8));
    }
    bits[whole] = last;
  }
}

}  // namespace

struct TPageBands::Band {
  QImage grey;
  int top = 0;
  std::vector<unsigned char> bits;
};

TPageBands::TPageBands(int width, int height, int dotsPerInch, TPageDrawing draw)
    : width_(width), height_(height), draw_(std::move(draw)), band_(std::make_unique<Band>()) {
  const int bandHeight =
      static_cast<int>(std::clamp<long>(kBandDots / std::max(width, 1), 1, std::max(height, 1)));
  band_->grey = QImage(width, bandHeight, QImage::Format_Grayscale8);
  if (band_->grey.isNull()) {
    throw EPrinterError("Not enough memory for a page picture.");
  }
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  band_->grey.setDotsPerMeterX(dotsPerMetre);
  band_->grey.setDotsPerMeterY(dotsPerMetre);
  band_->top = -bandHeight;
  band_->bits.resize(static_cast<std::size_t>(RowBytes()));
}

TPageBands::~TPageBands() = default;

const unsigned char* TPageBands::Row(int y) {
  QImage& grey = band_->grey;
  // Rows come in order: each band is drawn when its first row is asked for.
  if (y >= band_->top + grey.height()) {
    band_->top = y;
    grey.fill(Qt::white);
    BandSurface surface(grey, band_->top);
    draw_(surface);
  }
  PackRow(grey.constScanLine(y - band_->top), width_, band_->bits.data());
  return band_->bits.data();
}
