#pragma once
// The system's printers, for the program and its tests: the exporter and the benchmarks print
// without them, and link neither Qt's print support nor libcups.
//
// A job's way from the printer object to paper, in three steps:
//   TPrinter::BeginDoc -> TSystemPrinting (the printer object's target, owned by the program's
//   start) -> TSystemPrinter (the printer chosen in the print dialog, in the printing module)
//   -> a CUPS queue (cups/CupsTarget) or a PDF file (qt/PdfFileTarget).

#include <functional>
#include <memory>

#include "PrintTarget.h"

// What the printing module makes: the print dialog on the one Qt printer, and the jobs for the
// printer chosen there.
class TSystemPrinters : public TPrintTarget {
 public:
  // Runs the print dialog, starting from copies and collate; on confirmation they hold the
  // user's choice.
  virtual bool ExecuteDialog(int& copies, bool& collate) = 0;
};

// Makes the printers; raises EPrinterError when the system's printers cannot be had.
using TSystemPrintersFactory = std::function<std::unique_ptr<TSystemPrinters>()>;

// While one lives, it is the printer object's target and the print dialog's runner: the print
// dialog is the system's dialog on the one Qt printer, and jobs go to the printer chosen there.
// Nothing of the printing system is made or touched before the first print command.
class TSystemPrinting : public TPrintTarget {
 public:
  // With the printers linked into the program and made at once (the tests reach the one Qt
  // printer through them); the Qt printer itself is still made on the first print command.
  TSystemPrinting();
  // With the printers that make gives on the first print command (the program loads them then).
  explicit TSystemPrinting(TSystemPrintersFactory make);
  ~TSystemPrinting() override;
  TSystemPrinting(const TSystemPrinting&) = delete;
  TSystemPrinting& operator=(const TSystemPrinting&) = delete;

  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  void BeginCommand() override;
  bool ExecuteDialog(int& copies, bool& collate);

 private:
  TSystemPrinters& Printers();

  TSystemPrintersFactory make_;
  std::unique_ptr<TSystemPrinters> printers_;
};

// The printers linked into this program.
std::unique_ptr<TSystemPrinters> MakeLinkedSystemPrinters();
