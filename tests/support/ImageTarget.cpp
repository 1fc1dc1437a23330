/*
 * Draws a print job as grey pictures held in memory. Starting a job makes a surface with one blank
 * page already open; drawing calls go to the dot rows of the newest page, and finishing turns each
 * page into a TPageImage and hands it to the target. The surface keeps a reference to its target
 * and asks it for resolution and paper at every new page, so the target must outlive the job.
 */
#include "ImageTarget.h"

#include <QImage>
#include <utility>
#include <vector>

#include "DotDrawing.h"
#include "DotLengths.h"
#include "PageImageImpl.h"
#include "PagePictures.h"

namespace {

// A whole page's dots, drawn as the bands of a page picture draw them.
struct DrawnPage {
  DrawnPage(int width, int height, int dotsPerInch)
      : rows(width, height), texts(dotsPerInch), drawing(rows, 0, 0, texts) {}
  // rows and texts stay declared before drawing: members are built in declaration order, and
  // drawing is given both.
  TDotRows rows;
  TTextShapes texts;
  TDotDrawing drawing;
};

TPageImage Picture(const TDotRows& rows, int dotsPerInch) {
  TPageImage page(rows.Width(), rows.Height());
  QImage& image = page.Internals().image;
  const int dotsPerMetre = DotsPerMetre(dotsPerInch);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  for (int y = 0; y < rows.Height(); ++y) {
    // QImage pads rows to a multiple of four bytes, so a page 5 dots wide has rows 8 bytes apart;
    // each row's start has to be asked for.
    uchar* grey = image.scanLine(y);
    for (int x = 0; x < rows.Width(); ++x) {
      grey[x] = rows.Ink(x, y) ? 0 : 255;
    }
  }
  return page;
}

// Each page is a picture of its own; the job's pages reach the target only when it is finished.
class ImageSurface : public TSurface {
 public:
  explicit ImageSurface(TImageTarget& target) : target_(target) { StartPage(); }

  void NewPage() override { StartPage(); }
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override {
    pages_.back()->drawing.Rectangle(x1, y1, x2, y2, penWidth);
  }
  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    pages_.back()->drawing.Line(x1, y1, x2, y2, penWidth);
  }
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
    pages_.back()->drawing.Text(x, y, text, style);
  }

  void Finish() override {
    for (const auto& page : pages_) {
      target_.AddPage(Picture(page->rows, target_.DotsPerInch()));
    }
    // With no page left, a drawing call needs NewPage first, since back() requires one.
    pages_.clear();
  }

  void Abandon() noexcept override { pages_.clear(); }

 private:
  void StartPage() {
    const int dots = target_.DotsPerInch();
    pages_.push_back(std::make_unique<DrawnPage>(PaperWidthDots(dots, target_.Paper()),
                                                 PaperHeightDots(dots, target_.Paper()), dots));
  }

  TImageTarget& target_;
  // Held by pointer so that a page keeps its address when the vector grows.
  std::vector<std::unique_ptr<DrawnPage>> pages_;
};

}  // namespace

TImageTarget::TImageTarget(int dotsPerInch, TPaper paper)
    : dotsPerInch_(dotsPerInch), paper_(paper) {}

TImageTarget::~TImageTarget() = default;

std::unique_ptr<TSurface> TImageTarget::StartJob(const std::string&) {
  return std::make_unique<ImageSurface>(*this);
}
