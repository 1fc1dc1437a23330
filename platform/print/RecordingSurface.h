#pragma once
// A target that writes every job as text lines, one operation a line:
//   job "Calibration test" / page / rect x1 y1 x2 y2 pen=N / line x1 y1 x2 y2 pen=N /
//   text x y angle=A height=H face="F" bk=opaque|transparent "T" / end / abort

#include <string>
#include <vector>

#include "PrintTarget.h"

std::string QuoteText(const std::string& text);

class TRecordingTarget : public TPrintTarget {
 public:
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // Appends one line; the surfaces of this target write through it.
  void Write(std::string line) { lines_.push_back(std::move(line)); }

 private:
  std::vector<std::string> lines_;
};
