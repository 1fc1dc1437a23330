#include "PageBands.h"

#include <QImage>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "PainterSurface.h"

namespace {

// A band of about 4 million dots: 4 MB of grey, redrawn 34 times for an A4 page at 1200 dots
// per inch. Drawing a sheet again is cheap next to filling and packing its dots, and larger
// bands gained no speed when measured.
constexpr long kBandDots = 4L * 1024 * 1024;

// A painter on one band of the page, moved so that page dots land where they belong on it.
class BandSurface final : public TPainterSurface {
 public:
  BandSurface(QImage& band, int top, TPageOrigin origin) {
    if (!BeginPainting(band)) {
      throw EPrinterError("Could not start drawing a page picture in memory.");
    }
    Painter().translate(origin.Left, origin.Top - top);
    SetPaperBlank();  // the band is filled white before it is drawn
  }
  ~BandSurface() override { EndPainting(); }
  void NewPage() override {}
  void Finish() override {}
  void Abandon() noexcept override {}
};

// Packs one grey row into bits, most significant first: 1 for paper and 0 for ink, where
// ink is darker than mid grey, so that a dot's bit is the top bit of its grey byte.
void PackRow(const uchar* grey, int width, unsigned char* bits) {
  int x = 0;
#if defined(__SSE2__)
  // Sixteen dots at a time: the top bits of sixteen bytes, gathered with the first dot lowest,
  // then each byte's bits turned round.
  static constexpr auto kReversed = [] {
    std::array<unsigned char, 256> reversed{};
    for (int byte = 0; byte < 256; ++byte) {
      int turned = 0;
      for (int bit = 0; bit < 8; ++bit) {
        turned |= (byte >> bit & 1) << (7 - bit);
      }
      reversed[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(turned);
    }
    return reversed;
  }();
  for (; x + 16 <= width; x += 16) {
    const __m128i dots = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grey + x));
    const auto tops = static_cast<unsigned>(_mm_movemask_epi8(dots));
    bits[x / 8] = kReversed[tops & 0xff];
    bits[x / 8 + 1] = kReversed[tops >> 8];
  }
#endif
  for (; x + 8 <= width; x += 8) {
    const uchar* p = grey + x;
    bits[x / 8] = static_cast<unsigned char>(
        (p[0] >= 128) << 7 | (p[1] >= 128) << 6 | (p[2] >= 128) << 5 | (p[3] >= 128) << 4 |
        (p[4] >= 128) << 3 | (p[5] >= 128) << 2 | (p[6] >= 128) << 1 | (p[7] >= 128));
  }
  if (x < width) {
    unsigned char last = 0;
    for (; x < width; ++x) {
      last |= static_cast<unsigned char>((grey[x] >= 128) << (7 - x % 8));
    }
    bits[width / 8] = last;
  }
}

// Qt's raster engine splits a large fill over its global thread pool and waits for the pieces,
// unless it is already on one of that pool's threads: a band drawn there is filled in one
// thread, the same dots without two thread switches a fill. The calling thread waits.
void OnPoolThread(const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    work();
    return;
  }
  std::exception_ptr failure;
  QSemaphore done;
  pool->start([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done.release();
  });
  done.acquire();
  if (failure) {
    std::rethrow_exception(failure);
  }
}

}  // namespace

struct TPageBands::Band {
  QImage grey;
  int top = 0;
  std::vector<unsigned char> bits;
};

TPageBands::TPageBands(int width, int height, int dotsPerInch, TPageDrawing draw,
                       TPageOrigin origin)
    : width_(width),
      height_(height),
      draw_(std::move(draw)),
      origin_(origin),
      band_(std::make_unique<Band>()) {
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
  RowInto(y, band_->bits.data());
  return band_->bits.data();
}

void TPageBands::RowInto(int y, unsigned char* bits) {
  QImage& grey = band_->grey;
  // Rows come in order: each band is drawn when its first row is asked for.
  if (y >= band_->top + grey.height()) {
    band_->top = y;
    OnPoolThread([&] {
      grey.fill(Qt::white);
      BandSurface surface(grey, band_->top, origin_);
      draw_(surface);
    });
  }
  PackRow(grey.constScanLine(y - band_->top), width_, bits);
}
