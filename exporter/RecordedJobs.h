#pragma once
// The jobs of one run, recorded before any file is made: how many pages there are, and each
// page's drawing once however often it is printed, so that every output is drawn from the record
// one page at a time and each distinct page is drawn only once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DrawList.h"
#include "PrintTarget.h"

struct TRecordedJob {
  std::string Title;
  std::vector<int> Pages;  // indices of the distinct pages
};

class TRecordedJobs : public TPrintTarget {
 public:
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;

  // The finished jobs in order; a job that was abandoned is not among them.
  const std::vector<TRecordedJob>& Jobs() const { return jobs_; }
  bool AnyAbandoned() const { return abandoned_; }
  int PageCount() const;
  int DistinctPageCount() const { return static_cast<int>(pages_.size()); }
  // Draws the index-th distinct page onto a surface that is on a fresh page.
  void DrawPage(int index, TSurface& surface) const;
  // The index-th distinct page's operations.
  const TDrawPage& Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
  // The same jobs with only the pages at those places of each job (from 0, in order); a job
  // left with no page is left out.
  TRecordedJobs WithPages(const std::vector<int>& places) const;
  // Replays every job, page by page, onto target; finished, where given, counts the jobs that
  // ended well, also when a later one fails; pageDone, where given, is told each page's number
  // (from 1) before it is drawn.
  void Replay(TPrintTarget& target, int* finished = nullptr,
              const std::function<void(int)>& pageDone = {}) const;

  // A finished job's pages, each kept once among the distinct pages.
  void AddJob(const std::string& title, const TDrawList& pages);
  void NoteAbandoned() { abandoned_ = true; }

 private:
  std::vector<TDrawPage> pages_;
  std::vector<TRecordedJob> jobs_;
  bool abandoned_ = false;
};
