#include "PagePictures.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <vector>

#include "DecimalText.h"
#include "DotLengths.h"
#include "PageBands.h"
#include "PngPageEncoder.h"
#include "SvgDrawing.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

// A length of paper in dots of the grid, to a millionth of a dot: the view box that makes the
// drawing the paper's size.
std::string ExactDots(int tenthsOfMm, int dotsPerInch) {
  return TrimmedDecimal(tenthsOfMm / 10.0 / kMillimetresPerInch * dotsPerInch, 6);
}

// The paper outside the clip, as four boxes of the page's dots: x, y, width, height.
std::vector<std::array<int, 4>> OutsideBoxes(int width, int height, TPageOrigin origin,
                                             TPageClip clip) {
  const int left = std::clamp(origin.Left, 0, width);
  const int top = std::clamp(origin.Top, 0, height);
  const int right = std::clamp(origin.Left + clip.Width, left, width);
  const int bottom = std::clamp(origin.Top + clip.Height, top, height);
  std::vector<std::array<int, 4>> boxes = {{0, 0, width, top},
                                           {0, bottom, width, height - bottom},
                                           {0, top, left, bottom - top},
                                           {right, top, width - right, bottom - top}};
  std::erase_if(boxes, [](const std::array<int, 4>& box) { return box[2] <= 0 || box[3] <= 0; });
  return boxes;
}

}  // namespace

int PaperWidthDots(int dotsPerInch, TPaper paper) {
  return PaperDots(PaperSize(paper).Width, dotsPerInch);
}

int PaperHeightDots(int dotsPerInch, TPaper paper) {
  return PaperDots(PaperSize(paper).Height, dotsPerInch);
}

void WritePngPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw, const TByteSink& write,
                  TPageOrigin origin, TPageClip clip) {
  const int width = PaperWidthDots(dotsPerInch, paper);
  const int height = PaperHeightDots(dotsPerInch, paper);
  TPageBands bands(width, height, dotsPerInch, draw, origin, clip);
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

std::string SvgPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw, TPageOrigin origin,
                    TPageClip clip) {
  TSvgDrawing drawing(dotsPerInch);
  draw(drawing);
  const TPaperSize size = PaperSize(paper);
  // The drawing's profile has no clipping paths: paper is laid over what lies outside the clip.
  std::string paperOver;
  if (clip.Any()) {
    for (const std::array<int, 4>& box :
         OutsideBoxes(PaperWidthDots(dotsPerInch, paper) + 1,
                      PaperHeightDots(dotsPerInch, paper) + 1, origin, clip)) {
      paperOver += "<rect x=\"" + std::to_string(box[0]) + "\" y=\"" + std::to_string(box[1]) +
                   "\" width=\"" + std::to_string(box[2]) + "\" height=\"" +
                   std::to_string(box[3]) + "\" fill=\"#fff\"/>\n";
    }
  }
  // A margin moves the whole drawing by whole dots; without one the page is as it always was.
  const bool moved = origin.Left != 0 || origin.Top != 0;
  const std::string group = moved ? "<g transform=\"translate(" + std::to_string(origin.Left) +
                                        " " + std::to_string(origin.Top) + ")\">\n"
                                  : "";
  // The paper's exact size, and the page in dots of the grid as the view box, so that one dot
  // is exactly one dot of the grid.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
         std::string(size.StatedWidth) + "\" height=\"" + size.StatedHeight + "\" viewBox=\"0 0 " +
         ExactDots(size.Width, dotsPerInch) + " " + ExactDots(size.Height, dotsPerInch) +
         "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n"
         "<title>Korvane</title>\n" +
         group + drawing.Elements() + (moved ? "</g>\n" : "") + paperOver + "</svg>\n";
}
