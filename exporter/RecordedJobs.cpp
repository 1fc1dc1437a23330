#include "RecordedJobs.h"

namespace {

class RecordingJob final : public TSurface {
 public:
  RecordingJob(TRecordedJobs& jobs, const std::string& title) : jobs_(jobs) { job_.Title = title; }

  void NewPage() override { EndPage(); }
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override {
    page_.push_back({TDrawing::TKind::Rectangle, x1, y1, x2, y2, penWidth, {}, {}});
  }
  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    page_.push_back({TDrawing::TKind::Line, x1, y1, x2, y2, penWidth, {}, {}});
  }
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
    page_.push_back({TDrawing::TKind::Text, x, y, 0, 0, 0, text, style});
  }
  void Finish() override {
    EndPage();
    jobs_.AddJob(std::move(job_));
  }
  void Abandon() noexcept override { jobs_.NoteAbandoned(); }

 private:
  void EndPage() {
    job_.Pages.push_back(jobs_.AddPage(std::move(page_)));
    page_.clear();
  }

  TRecordedJobs& jobs_;
  TRecordedJob job_;
  std::vector<TDrawing> page_;
};

}  // namespace

bool TDrawing::operator==(const TDrawing& other) const {
  return Kind == other.Kind && X1 == other.X1 && Y1 == other.Y1 && X2 == other.X2 &&
         Y2 == other.Y2 && PenWidth == other.PenWidth && Text == other.Text &&
         Style.Face == other.Style.Face && Style.Height == other.Style.Height &&
         Style.Escapement == other.Style.Escapement && Style.Transparent == other.Style.Transparent;
}

std::unique_ptr<TSurface> TRecordedJobs::StartJob(const std::string& title) {
  return std::make_unique<RecordingJob>(*this, title);
}

int TRecordedJobs::PageCount() const {
  int count = 0;
  for (const TRecordedJob& job : jobs_) {
    count += static_cast<int>(job.Pages.size());
  }
  return count;
}

int TRecordedJobs::AddPage(std::vector<TDrawing> page) {
  // Copies of a page are drawn by the same calls: the same drawing is the same page.
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i] == page) {
      return static_cast<int>(i);
    }
  }
  pages_.push_back(std::move(page));
  return static_cast<int>(pages_.size()) - 1;
}

void TRecordedJobs::DrawPage(int index, TSurface& surface) const {
  for (const TDrawing& d : pages_.at(static_cast<std::size_t>(index))) {
    switch (d.Kind) {
      case TDrawing::TKind::Rectangle:
        surface.Rectangle(d.X1, d.Y1, d.X2, d.Y2, d.PenWidth);
        break;
      case TDrawing::TKind::Line:
        surface.Line(d.X1, d.Y1, d.X2, d.Y2, d.PenWidth);
        break;
      case TDrawing::TKind::Text:
        surface.Text(d.X1, d.Y1, d.Text, d.Style);
        break;
    }
  }
}

void TRecordedJobs::Replay(TPrintTarget& target) const {
  for (const TRecordedJob& job : jobs_) {
    std::unique_ptr<TSurface> surface = target.StartJob(job.Title);
    try {
      for (std::size_t page = 0; page < job.Pages.size(); ++page) {
        if (page > 0) {
          surface->NewPage();
        }
        DrawPage(job.Pages[page], *surface);
      }
      surface->Finish();
    } catch (...) {
      surface->Abandon();
      throw;
    }
  }
}
