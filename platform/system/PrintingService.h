#pragma once
// The system's printers, for the program and its tests: the exporter and the benchmarks print
// without them, and link neither Qt's print support nor libcups (korvane-export --print loads
// the printing module and chooses its queue through ChooseQueue).
//
// A job's way from the printer object to paper, in three steps:
//   TPrinter::BeginDoc -> TPrintingServiceTarget (the printer object's target, owned by the
//   program's start; PrintingServiceTarget.h) -> TPrintingService, made as TQtPrintingService
//   (the one Qt printer, the dialog and the printer chosen there, in the printing module) -> a
//   CUPS queue (cups/CupsTarget) or a PDF file (qt/PdfFileTarget).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PrintTarget.h"

// A queue chosen without the dialog, as a command line names it: what the dialog and its
// Properties would otherwise set.
struct TQueueChoice {
  std::string Queue;  // "Office" or "Office/duplex"; empty for the printing system's default
  // The queue's own options as lp -o takes them, in order ("Resolution", "600dpi").
  std::vector<std::pair<std::string, std::string>> Options;
  std::string Paper;  // "A4" or "Letter"; empty for the queue's default paper
};

// The page that the chosen queue's jobs are drawn on: its dots and its printable area in them.
struct TChosenPage {
  std::string Queue;  // as chosen: the default's own name when none was named
  int DotsPerInch = 0;
  int Left = 0;  // the printable corner, in whole dots from the paper's corner
  int Top = 0;
  int Width = 0;  // the printable area, in whole dots from that corner
  int Height = 0;
};

// What the printing module makes: the print dialog on the one Qt printer, and the jobs for the
// printer chosen there.
class TPrintingService : public TPrintTarget {
 public:
  // Runs the print dialog, starting from copies and collate; on confirmation they hold the
  // user's choice.
  virtual bool ExecuteDialog(int& copies, bool& collate) = 0;
  // Chooses the printer as the dialog would, without showing anything: the jobs that follow go
  // to the queue with those options on that paper, each page as the dialog's choice would draw
  // it. Raises EPrinterError, naming the printer, when there is no such queue (or no default)
  // or the printing system cannot be asked.
  virtual TChosenPage ChooseQueue(const TQueueChoice& choice) = 0;
  // The page that jobs for the printer as now chosen (in the dialog, or by ChooseQueue) are
  // drawn on, as ChooseQueue gives it: for a sheet that tiles itself over the printable area.
  // Raises EPrinterError, naming the printer, when it is a file rather than a queue or the
  // printing system cannot be asked.
  virtual TChosenPage ChosenPage() = 0;
  // Whether the program sets the option itself or holds it back (copies, page size, scaling):
  // given, it would be ignored.
  virtual bool HeldBackOption(const std::string& name) const = 0;
};

// Makes the printers; raises EPrinterError when the system's printers cannot be had.
using TPrintingServiceFactory = std::function<std::unique_ptr<TPrintingService>()>;

// The printers linked into this program.
std::unique_ptr<TPrintingService> MakeLinkedPrintingService();
