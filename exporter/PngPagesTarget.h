#pragma once
// Jobs rendered as pictures, one PNG file a page, numbered in page order: name-1.png,
// name-2.png ... Each job's pages are written out when it finishes, so that only one job is held
// in memory; they stay under temporary names until Commit, so that a failure leaves none.

#include <memory>
#include <string>
#include <vector>

#include "ImageTarget.h"
#include "OutputFile.h"
#include "Surface.h"

class TPngPagesTarget : public TPrintTarget {
 public:
  // path is the name the numbers go into: "out/strips.png" gives out/strips-1.png ...
  TPngPagesTarget(const std::string& path, int dotsPerInch, TPaper paper);
  ~TPngPagesTarget() override;
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;

  int PageCount() const { return static_cast<int>(files_.size()); }
  // The file of the number-th page, counted from 1.
  std::string PageName(int number) const;
  // Puts every page's file in place; if one cannot be, the ones already placed are removed
  // again and EPrinterError is raised.
  void Commit();
  // Writes the pages of the job that just finished; raises EPrinterError if one cannot be.
  void SaveFinishedPages();

 private:
  TImageTarget pictures_;
  std::string stem_;    // the path without its ending
  std::string ending_;  // ".png" as the user wrote it
  std::vector<std::unique_ptr<TOutputFile>> files_;
};
