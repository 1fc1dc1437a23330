#pragma once
// The system's printers, for the program and its tests: the exporter and the benchmarks print
// without them, and link neither Qt's print support nor libcups.

#include <functional>
#include <memory>

class TPrintTarget;

// What the system's printers offer once they are made: the print dialog, and the printer
// chosen in it.
class TSystemPrintingBackend {
 public:
  virtual ~TSystemPrintingBackend() = default;
  // Runs the print dialog, starting from copies and collate; on confirmation they hold the
  // user's choice.
  virtual bool ExecuteDialog(int& copies, bool& collate) = 0;
  virtual TPrintTarget& Target() = 0;
};

// Makes the backend; raises EPrinterError when the system's printers cannot be had.
using TSystemPrintingFactory = std::function<std::unique_ptr<TSystemPrintingBackend>()>;

// While one lives, the print dialog is the system's dialog on the one Qt printer, and the jobs
// of a printer without a target of its own go to the printer chosen there. Nothing of the
// printing system is made or touched before the first print command.
class TSystemPrinting {
 public:
  // With the backend linked into the program and made at once (the tests reach the one Qt
  // printer through it); the Qt printer itself is still made on the first print command.
  TSystemPrinting();
  // With the backend that make gives on the first print command (the program loads it then).
  explicit TSystemPrinting(TSystemPrintingFactory make);
  ~TSystemPrinting();
  TSystemPrinting(const TSystemPrinting&) = delete;
  TSystemPrinting& operator=(const TSystemPrinting&) = delete;

 private:
  void MakeBackend();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The backend linked into this program.
std::unique_ptr<TSystemPrintingBackend> MakeLinkedSystemPrinting();
