#pragma once
// Jobs drawn onto pictures in memory, one picture a page, by the same band drawing as the page
// pictures and the printer's pages (TDotDrawing), each page drawn whole.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PageImage.h"
#include "Paper.h"
#include "PrintTarget.h"

// Renders every job at dotsPerInch onto pages of the paper size, dot (0, 0) at the page's corner.
class TImageTarget : public TPrintTarget {
 public:
  TImageTarget(int dotsPerInch, TPaper paper);
  ~TImageTarget() override;
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  // The pages of all finished jobs, in order.
  const std::vector<TPageImage>& Pages() const { return pages_; }
  void Clear() { pages_.clear(); }
  // Hands the pages over and leaves none.
  std::vector<TPageImage> TakePages() { return std::exchange(pages_, {}); }
  void AddPage(TPageImage page) { pages_.push_back(std::move(page)); }
  int DotsPerInch() const { return dotsPerInch_; }
  TPaper Paper() const { return paper_; }

 private:
  int dotsPerInch_;
  TPaper paper_;
  std::vector<TPageImage> pages_;
};
