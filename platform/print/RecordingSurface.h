#pragma once
// A target that writes every job as text lines, one operation a line (the draw list's trace,
// DrawList.h), framed by the job's own lines:
//   job "Calibration test" / page / place ... / rect ... / line ... / text ... / end / abort

#include <string>
#include <vector>

#include "PrintTarget.h"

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
