#pragma once
// The page being drawn of how many, on one line of a terminal rewritten in place and gone at
// the end: long work (a 3 m ring at 2400 dots per inch) shows that it goes on. Nothing at all
// where it is not shown, as when standard error is a file or a pipe.

#include <iosfwd>
#include <string>

class TProgressLine {
 public:
  TProgressLine(std::ostream& out, bool shown, int count);
  // Erases the line.
  ~TProgressLine();
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;
  // Page number (from 1) is being drawn.
  void Page(int number);

 private:
  std::ostream& out_;
  bool shown_;
  int count_;
  std::size_t width_ = 0;  // of the line written last
};
