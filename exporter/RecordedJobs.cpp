/*
 * Records print jobs as lists of page drawings and plays them back onto another target. The
 * surface StartJob returns gathers its pages privately; Finish passes them to AddJob, while
 * Abandon leaves only a flag behind. AddJob stores equal pages once and keeps a job as indices
 * into that shared list, which DrawPage, Replay and WithPages look up.
 */
#include "RecordedJobs.h"

namespace {

class RecordingJob final : public TDrawListSurface {
 public:
  // The base is constructed before pages_, so its constructor may bind the reference but must not
  // touch the list yet.
  RecordingJob(TRecordedJobs& jobs, std::string title)
      : TDrawListSurface(pages_), jobs_(jobs), title_(std::move(title)) {}
  void Finish() override { jobs_.AddJob(title_, pages_); }
  void Abandon() noexcept override { jobs_.NoteAbandoned(); }

 private:
  // The record must outlive every surface it hands out.
  TRecordedJobs& jobs_;
  std::string title_;
  TDrawList pages_;
};

}  // namespace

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

void TRecordedJobs::AddJob(const std::string& title, const TDrawList& pages) {
  TRecordedJob job{title, {}};
  for (const TDrawPage& page : pages.Pages()) {
    // Copies of a page are drawn by the same calls: the same drawing is the same page.
    std::size_t index = 0;
    // Pages A, B, A arriving at an empty record give the indices 0, 1, 0.
    while (index < pages_.size() && !(pages_[index] == page)) {
      ++index;
    }
    if (index == pages_.size()) {
      pages_.push_back(page);
    }
    job.Pages.push_back(static_cast<int>(index));
  }
  jobs_.push_back(std::move(job));
}

void TRecordedJobs::DrawPage(int index, TSurface& surface) const {
  ReplayPage(pages_.at(static_cast<std::size_t>(index)), surface);
}

void TRecordedJobs::Replay(TPrintTarget& target, int* finished,
                           const std::function<void(int)>& pageDone) const {
  int number = 0;
  for (const TRecordedJob& job : jobs_) {
    std::unique_ptr<TSurface> surface = target.StartJob(job.Title);
    try {
      for (std::size_t page = 0; page < job.Pages.size(); ++page) {
        if (page > 0) {
          surface->NewPage();
        }
        if (pageDone) {
          // The number runs on across jobs: two jobs of three pages count 1 to 6.
          pageDone(++number);
        }
        DrawPage(job.Pages[page], *surface);
      }
      surface->Finish();
    } catch (...) {
      // An exception from pageDone also ends here; finished then leaves this job out.
      surface->Abandon();
      throw;
    }
    if (finished != nullptr) {
      ++*finished;
    }
  }
}

TRecordedJobs TRecordedJobs::WithPages(const std::vector<int>& places) const {
  TRecordedJobs chosen;
  for (const TRecordedJob& job : jobs_) {
    TDrawList list;
    bool any = false;
    for (const int place : places) {
      if (place < 0 || place >= static_cast<int>(job.Pages.size())) {
        continue;
      }
      if (any) {
        list.NewPage();
      }
      for (const TDrawOp& op : Page(job.Pages[static_cast<std::size_t>(place)])) {
        list.Add(op);
      }
      any = true;
    }
    if (any) {
      chosen.AddJob(job.Title, list);
    }
  }
  return chosen;
}
