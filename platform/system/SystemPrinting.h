#pragma once
// The system's printers, for the program and its tests: the exporter and the benchmarks print
// without them, and link neither Qt's print support nor libcups.

#include <memory>

// While one lives, the print dialog is the system's dialog on the one Qt printer, and the jobs
// of a printer without a target of its own go to the printer chosen there. Nothing of the
// printing system is touched before the first print command.
class TSystemPrinting {
 public:
  TSystemPrinting();
  ~TSystemPrinting();
  TSystemPrinting(const TSystemPrinting&) = delete;
  TSystemPrinting& operator=(const TSystemPrinting&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
