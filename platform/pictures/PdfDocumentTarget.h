#pragma once
// Jobs drawn into one PDF file, page after page, through the same painter code as paper.
// Implemented: every page of every job in order, at a chosen dot grid on A4 or Letter with no
// margins, dot (0, 0) at the paper's corner or moved in by a margin. Left out: anything per job
// (one file holds them all), colour, compression settings.

#include <memory>
#include <string>

#include "Paper.h"
#include "PrintTarget.h"

// Dot (0, 0) lies origin dots in from the page's corner and one dot is 1/dotsPerInch inch; where
// clip is given, nothing is drawn outside it. The file
// appears at path only on Close(); until then, and for ever if a job was abandoned, nothing is left
// behind.
class TPdfDocumentTarget : public TPrintTarget {
 public:
  TPdfDocumentTarget(std::string path, int dotsPerInch, TPaper paper, TPageOrigin origin = {},
                     TPageClip clip = {});
  ~TPdfDocumentTarget() override;
  TPdfDocumentTarget(const TPdfDocumentTarget&) = delete;
  TPdfDocumentTarget& operator=(const TPdfDocumentTarget&) = delete;

  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  int PageCount() const;
  // Writes the file in place of path; throws EPrinterError if it could not be written, a job
  // failed or is still open, or there is no page at all.
  void Close();
  // As Close, but hands the file's bytes over instead of writing them.
  std::string CloseToBytes();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
