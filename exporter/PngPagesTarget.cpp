/*
 * Saves the pages of each job as numbered PNG files under temporary names, to be renamed together.
 * StartJob wraps a job of the picture target in a PngJob, which passes the drawing calls on; its
 * Finish calls SaveFinishedPages, which takes the pictures and adds one TOutputFile a page to
 * files_. Commit must follow the last job, since files not committed are deleted with the target.
 */
#include "PngPagesTarget.h"

#include <cstdio>

namespace {

// A job on the picture target whose pages are saved as soon as it finishes.
class PngJob final : public TSurface {
 public:
  PngJob(TPngPagesTarget& target, std::unique_ptr<TSurface> pictures)
      : target_(target), pictures_(std::move(pictures)) {}

  void NewPage() override { pictures_->NewPage(); }
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override {
    pictures_->Rectangle(x1, y1, x2, y2, penWidth);
  }
  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    pictures_->Line(x1, y1, x2, y2, penWidth);
  }
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
    pictures_->Text(x, y, text, style);
  }
  void Finish() override {
    pictures_->Finish();
    // Set before the save, because the save can throw after the picture job has already finished.
    finished_ = true;
    target_.SaveFinishedPages();
  }
  void Abandon() noexcept override {
    // After a failed save the pictures are already handed over; the target drops their files.
    if (!finished_) {
      pictures_->Abandon();
    }
  }

 private:
  // A plain reference: the target must outlive its jobs.
  TPngPagesTarget& target_;
  std::unique_ptr<TSurface> pictures_;
  bool finished_ = false;
};

}  // namespace

TPngPagesTarget::TPngPagesTarget(const std::string& path, int dotsPerInch, TPaper paper)
    : pictures_(dotsPerInch, paper),
      stem_(path.substr(0, path.size() - 4)),
      ending_(path.substr(path.size() - 4)) {}

TPngPagesTarget::~TPngPagesTarget() = default;

std::unique_ptr<TSurface> TPngPagesTarget::StartJob(const std::string& title) {
  return std::make_unique<PngJob>(*this, pictures_.StartJob(title));
}

std::string TPngPagesTarget::PageName(int number) const {
  return stem_ + "-" + std::to_string(number) + ending_;
}

void TPngPagesTarget::SaveFinishedPages() {
  const std::vector<TPageImage> pages = pictures_.TakePages();
  for (const TPageImage& page : pages) {
    // files_ holds the pages of all earlier jobs too, so numbers run on: after a job of two pages
    // the next one starts at 3.
    auto file = std::make_unique<TOutputFile>(PageName(PageCount() + 1));
    if (!page.SavePng(file->TemporaryPath())) {
      throw EPrinterError("Could not write the picture \"" + file->Path() + "\".");
    }
    // Added only once saved; a file whose picture failed is deleted as the exception leaves the
    // loop.
    files_.push_back(std::move(file));
  }
}

void TPngPagesTarget::Commit() {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    try {
      files_[i]->Commit();
    } catch (const EPrinterError&) {
      // Only files before i have their final names. The one that failed and those after it are
      // still temporary, and their own destructors remove them.
      for (std::size_t placed = 0; placed < i; ++placed) {
        std::remove(files_[placed]->Path().c_str());
      }
      throw;
    }
  }
}
