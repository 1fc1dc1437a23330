#include "PagePictures.h"

#include <png.h>
#include <zlib.h>

#include <QImage>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <vector>

#include "PainterSurface.h"
#include "SvgDrawing.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
// A band of about 4 million dots: 4 MB of grey, redrawn 34 times for an A4 page at 1200 dots
// per inch. Drawing a sheet again is cheap next to filling and packing its dots, and larger
// bands gained no speed when measured.
constexpr long kBandDots = 4L * 1024 * 1024;

double PaperWidthMillimetres(TPaper paper) {
  return paper == TPaper::A4 ? 210.0 : 215.9;
}

double PaperHeightMillimetres(TPaper paper) {
  return paper == TPaper::A4 ? 297.0 : 279.4;
}

// A length of paper in dots of the grid, to a millionth of a dot: the view box that makes the
// drawing the paper's size.
std::string ExactDots(double millimetres, int dotsPerInch) {
  char text[48];
  const auto [end, failed] =
      std::to_chars(text, text + sizeof(text), millimetres / kMillimetresPerInch * dotsPerInch,
                    std::chars_format::fixed, 6);
  std::string number(text, failed == std::errc() ? end : text);
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') {
    number.pop_back();
  }
  return number;
}

int Dots(double millimetres, int dotsPerInch) {
  return static_cast<int>(std::lround(millimetres * dotsPerInch / kMillimetresPerInch));
}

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

// libpng reports through longjmp; what the sink raised is kept and raised again afterwards.
struct PngWriting {
  const TByteSink* sink = nullptr;
  std::exception_ptr failure;
  char message[200] = {};
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* writing = static_cast<PngWriting*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    (*writing->sink)(data, length);
  } catch (...) {
    writing->failure = std::current_exception();
    failed = true;
  }
  if (failed) {
    png_error(png, "the sink failed");
  }
}

void FlushNothing(png_structp) {}

void OnPngError(png_structp png, png_const_charp message) {
  auto* writing = static_cast<PngWriting*>(png_get_error_ptr(png));
  std::snprintf(writing->message, sizeof(writing->message), "%s", message);
  png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// Packs one grey row into bits, 1 for paper and 0 for ink.
void PackRow(const uchar* grey, int width, png_bytep bits) {
  const int whole = width / 8;
  for (int byte = 0; byte < whole; ++byte) {
    const uchar* p = grey + byte * 8;
    bits[byte] = static_cast<png_byte>(
        (p[0] >= 128) << 7 | (p[1] >= 128) << 6 | (p[2] >= 128) << 5 | (p[3] >= 128) << 4 |
        (p[4] >= 128) << 3 | (p[5] >= 128) << 2 | (p[6] >= 128) << 1 | (p[7] >= 128));
  }
  if (width % 8 != 0) {
    png_byte last = 0;
    for (int x = whole * 8; x < width; ++x) {
      last |= static_cast<png_byte>((grey[x] >= 128) << (7 - x % 8));
    }
    bits[whole] = last;
  }
}

// Runs libpng from its header to its end; returns false with writing's message or failure set.
// Kept free of C++ objects with destructors, since an error leaves it by longjmp.
bool EncodePng(PngWriting& writing, png_structp png, png_infop info, int width, int height,
               int dotsPerInch, const std::function<png_bytep(int)>& row) {
  if (setjmp(png_jmpbuf(png)) != 0) {
    return false;
  }
  png_set_write_fn(png, &writing, WriteBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 1,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const auto dotsPerMetre =
      static_cast<png_uint_32>(std::lround(dotsPerInch * 1000.0 / kMillimetresPerInch));
  png_set_pHYs(png, info, dotsPerMetre, dotsPerMetre, PNG_RESOLUTION_METER);
  // Rows of one bit a dot gain nothing from filters; white runs compress as runs.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 6);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, row(y));
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

int PaperWidthDots(int dotsPerInch, TPaper paper) {
  return Dots(PaperWidthMillimetres(paper), dotsPerInch);
}

int PaperHeightDots(int dotsPerInch, TPaper paper) {
  return Dots(PaperHeightMillimetres(paper), dotsPerInch);
}

void WritePngPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw, const TByteSink& write) {
  const int width = PaperWidthDots(dotsPerInch, paper);
  const int height = PaperHeightDots(dotsPerInch, paper);
  const int bandHeight =
      static_cast<int>(std::clamp<long>(kBandDots / std::max(width, 1), 1, height));
  QImage band(width, bandHeight, QImage::Format_Grayscale8);
  if (band.isNull()) {
    throw EPrinterError("Not enough memory for a page picture.");
  }
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  band.setDotsPerMeterX(dotsPerMetre);
  band.setDotsPerMeterY(dotsPerMetre);
  std::vector<png_byte> bits(static_cast<std::size_t>(width + 7) / 8);
  int bandTop = -bandHeight;
  // Rows come in order: each band is drawn when its first row is asked for.
  const std::function<png_bytep(int)> row = [&](int y) {
    if (y >= bandTop + bandHeight) {
      bandTop = y;
      band.fill(Qt::white);
      BandSurface surface(band, bandTop);
      draw(surface);
    }
    PackRow(band.constScanLine(y - bandTop), width, bits.data());
    return bits.data();
  };

  PngWriting writing;
  writing.sink = &write;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, OnPngError, IgnorePngWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw EPrinterError("Not enough memory to write a PNG picture.");
  }
  std::exception_ptr drawingFailure;
  const std::function<png_bytep(int)> guardedRow = [&](int y) -> png_bytep {
    png_bytep bytes = nullptr;
    try {
      bytes = row(y);
    } catch (...) {
      drawingFailure = std::current_exception();
    }
    if (bytes == nullptr) {
      png_error(png, "the drawing failed");
    }
    return bytes;
  };
  const bool written = EncodePng(writing, png, info, width, height, dotsPerInch, guardedRow);
  png_destroy_write_struct(&png, &info);
  if (drawingFailure) {
    std::rethrow_exception(drawingFailure);
  }
  if (writing.failure) {
    std::rethrow_exception(writing.failure);
  }
  if (!written) {
    throw EPrinterError(std::string("Could not encode a PNG picture: ") + writing.message + ".");
  }
}

std::string SvgPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw) {
  TSvgDrawing drawing(dotsPerInch);
  draw(drawing);
  const bool a4 = paper == TPaper::A4;
  // The paper's exact size, and the page in dots of the grid as the view box, so that one dot
  // is exactly one dot of the grid.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
         std::string(a4 ? "210mm" : "8.5in") + "\" height=\"" + (a4 ? "297mm" : "11in") +
         "\" viewBox=\"0 0 " + ExactDots(PaperWidthMillimetres(paper), dotsPerInch) + " " +
         ExactDots(PaperHeightMillimetres(paper), dotsPerInch) +
         "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n"
         "<title>Korvane</title>\n" +
         drawing.Elements() + "</svg>\n";
}
