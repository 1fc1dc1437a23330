/*
 * Draws a print job as grey pictures in memory, one for each page. StartJob hands out a surface
 * that opens its first page at once, and a new page first ends the painting of the one before.
 * Finish moves the pages to the target in order, while Abandon drops them, so an abandoned job
 * adds nothing to the target.
 */
#include "ImageTarget.h"

#include <QImage>
#include <cmath>
#include <utility>
#include <vector>

#include "PageImageImpl.h"
#include "PainterSurface.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Rounds to the nearest dot: A4 at 300 dots per inch gives 2480 by 3508.
int PaperDots(double millimetres, int dotsPerInch) {
  return static_cast<int>(std::lround(millimetres * dotsPerInch / kMillimetresPerInch));
}

TPageImage BlankPage(int dotsPerInch, TPaper paper) {
  const bool a4 = paper == TPaper::A4;
  TPageImage page(PaperDots(a4 ? 210.0 : 215.9, dotsPerInch),
                  PaperDots(a4 ? 297.0 : 279.4, dotsPerInch));
  QImage& image = page.Internals().image;
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return page;
}

// Each page is a picture of its own; the job's pages reach the target only when it is finished.
class ImageSurface : public TPainterSurface {
 public:
  explicit ImageSurface(TImageTarget& target) : target_(target) { StartPage(); }
  // The painter must let go of its picture before pages_ is destroyed.
  ~ImageSurface() override { EndPainting(); }

  void NewPage() override {
    EndPainting();
    StartPage();
  }

  void Finish() override {
    EndPainting();
    for (TPageImage& page : pages_) {
      target_.AddPage(std::move(page));
    }
    pages_.clear();
  }

  void Abandon() noexcept override {
    EndPainting();
    pages_.clear();
  }

 private:
  void StartPage() {
    pages_.push_back(BlankPage(target_.DotsPerInch(), target_.Paper()));
    if (!BeginPainting(pages_.back().Internals().image)) {
      throw EPrinterError("Could not start drawing on page " + std::to_string(pages_.size()) +
                          " of a picture in memory.");
    }
  }

  TImageTarget& target_;
  std::vector<TPageImage> pages_;
};

}  // namespace

TImageTarget::TImageTarget(int dotsPerInch, TPaper paper)
    : dotsPerInch_(dotsPerInch), paper_(paper) {}

TImageTarget::~TImageTarget() = default;

// The surface keeps a reference to this target, which must outlive the job.
std::unique_ptr<TSurface> TImageTarget::StartJob(const std::string&) {
  return std::make_unique<ImageSurface>(*this);
}
