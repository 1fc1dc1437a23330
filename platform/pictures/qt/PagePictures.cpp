#include "PagePictures.h"

#include <png.h>
#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <vector>

#include "PageBands.h"
#include "PainterSurface.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

double PaperWidthMillimetres(TPaper paper) {
  return paper == TPaper::A4 ? 210.0 : 215.9;
}

double PaperHeightMillimetres(TPaper paper) {
  return paper == TPaper::A4 ? 297.0 : 279.4;
}

int Dots(double millimetres, int dotsPerInch) {
  return static_cast<int>(std::lround(millimetres * dotsPerInch / kMillimetresPerInch));
}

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
  TPageBands bands(width, height, dotsPerInch, draw);
  const std::function<png_bytep(int)> row = [&](int y) {
    return const_cast<png_bytep>(bands.Row(y));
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

namespace {

// The SVG painter: one page, nothing of its own to end.
class SvgSurface final : public TPainterSurface {
 public:
  explicit SvgSurface(QSvgGenerator& generator) {
    if (!BeginPainting(generator)) {
      throw EPrinterError("Could not start drawing an SVG page.");
    }
  }
  ~SvgSurface() override { EndPainting(); }
  bool End() { return EndPainting(); }
  void NewPage() override {}
  void Finish() override {}
  void Abandon() noexcept override {}
};

std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof(text), "%.6f", value);
  std::string number = text;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') {
    number.pop_back();
  }
  return number;
}

// Qt writes the size rounded from whole dots and a rounded view box; the root element gets the
// paper's exact size instead, so that one dot is exactly one dot of the grid.
std::string ExactRoot(const std::string& svg, int dotsPerInch, TPaper paper) {
  const std::size_t start = svg.find("<svg");
  const std::size_t end = start == std::string::npos ? start : svg.find('>', start);
  if (end == std::string::npos) {
    throw EPrinterError("Could not write an SVG page: the drawing has no root element.");
  }
  const bool a4 = paper == TPaper::A4;
  const double widthInches = PaperWidthMillimetres(paper) / kMillimetresPerInch;
  const double heightInches = PaperHeightMillimetres(paper) / kMillimetresPerInch;
  const std::string width = a4 ? "210mm" : "8.5in";
  const std::string height = a4 ? "297mm" : "11in";
  const std::string root =
      "<svg width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " +
      Number(widthInches * dotsPerInch) + " " + Number(heightInches * dotsPerInch) +
      "\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "version=\"1.2\" baseProfile=\"tiny\"";
  return svg.substr(0, start) + root + svg.substr(end);
}

}  // namespace

std::string SvgPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const int width = PaperWidthDots(dotsPerInch, paper);
  const int height = PaperHeightDots(dotsPerInch, paper);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(dotsPerInch);
  generator.setSize(QSize(width, height));
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setTitle(QStringLiteral("Korvane"));
  {
    SvgSurface surface(generator);
    draw(surface);
    if (!surface.End()) {
      throw EPrinterError("Could not finish an SVG page.");
    }
  }
  buffer.close();
  return ExactRoot(bytes.toStdString(), dotsPerInch, paper);
}
