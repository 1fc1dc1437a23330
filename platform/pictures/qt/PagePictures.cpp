#include "PagePictures.h"

#include <charconv>
#include <cmath>
#include <new>
#include <string>

#include "PageBands.h"
#include "PngPageEncoder.h"
#include "SvgDrawing.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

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

}  // namespace

int PaperWidthDots(int dotsPerInch, TPaper paper) {
  return Dots(PaperWidthMillimetres(paper), dotsPerInch);
}

int PaperHeightDots(int dotsPerInch, TPaper paper) {
  return Dots(PaperHeightMillimetres(paper), dotsPerInch);
}

void WritePngPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw, const TByteSink& write,
                  TPageOrigin origin) {
  const int width = PaperWidthDots(dotsPerInch, paper);
  const int height = PaperHeightDots(dotsPerInch, paper);
  TPageBands bands(width, height, dotsPerInch, draw, origin);
  try {
    TPngPageEncoder encoder(width, height, dotsPerInch, write);
    for (int y = 0; y < height; ++y) {
      bands.RowInto(y, encoder.NextRow());
    }
    encoder.Finish();
  } catch (const std::bad_alloc&) {
    throw EPrinterError("Not enough memory to write a PNG picture.");
  }
}

std::string SvgPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw, TPageOrigin origin) {
  TSvgDrawing drawing(dotsPerInch);
  draw(drawing);
  const bool a4 = paper == TPaper::A4;
  // A margin moves the whole drawing by whole dots; without one the page is as it always was.
  const bool moved = origin.Left != 0 || origin.Top != 0;
  const std::string group = moved ? "<g transform=\"translate(" + std::to_string(origin.Left) +
                                        " " + std::to_string(origin.Top) + ")\">\n"
                                  : "";
  // The paper's exact size, and the page in dots of the grid as the view box, so that one dot
  // is exactly one dot of the grid.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
         std::string(a4 ? "210mm" : "8.5in") + "\" height=\"" + (a4 ? "297mm" : "11in") +
         "\" viewBox=\"0 0 " + ExactDots(PaperWidthMillimetres(paper), dotsPerInch) + " " +
         ExactDots(PaperHeightMillimetres(paper), dotsPerInch) +
         "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n"
         "<title>Korvane</title>\n" +
         group + drawing.Elements() + (moved ? "</g>\n" : "") + "</svg>\n";
}
