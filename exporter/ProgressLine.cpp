/*
 * Rewrites one terminal line for each page by returning to its start, and blanks it on
 * destruction; a run of one page shows nothing.
 */
#include "ProgressLine.h"

#include <algorithm>
#include <ostream>

TProgressLine::TProgressLine(std::ostream& out, bool shown, int count)
    : out_(out), shown_(shown && count > 1), count_(count) {}

TProgressLine::~TProgressLine() {
  if (shown_ && width_ > 0) {
    out_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  }
}

void TProgressLine::Page(int number) {
  if (!shown_) {
    return;
  }
  const std::string line =
      "korvane-export: drawing page " + std::to_string(number) + " of " + std::to_string(count_);
  out_ << '\r' << line;
  // Spaces cover the tail that a longer earlier line would leave.
  if (line.size() < width_) {
    out_ << std::string(width_ - line.size(), ' ');
  }
  out_ << std::flush;
  width_ = std::max(width_, line.size());
}
