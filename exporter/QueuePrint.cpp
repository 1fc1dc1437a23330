#include "QueuePrint.h"

#include <memory>
#include <ostream>
#include <string>

#include "ExportRun.h"
#include "PageArea.h"
#include "PaperSizes.h"
#include "PrinterError.h"
#include "PrintingModule.h"
#include "QuotedFileName.h"
#include "RecordedJobs.h"
#include "SettingRanges.h"
#include "SystemPrinting.h"

namespace {

constexpr char kProgram[] = "korvane-export";

// Only words the message; HeldBackOption decides which names are refused. Names not listed here
// get the general explanation.
std::string HeldBack(const std::string& name) {
  std::string instead = "korvane prints every sheet whole, upright, unscaled and once a job";
  if (name == "copies" || name == "Collate" || name == "collate" ||
      name == "multiple-document-handling") {
    instead = "use --copies and --no-collate";
  } else if (name == "media" || name == "PageSize" || name == "PageRegion") {
    instead = "use --paper";
  }
  return "--print-option " + name + " is set by korvane itself; " + instead;
}

TQueueChoice Choice(const TExportOptions& options) {
  TQueueChoice choice;
  choice.Queue = options.Queue;
  choice.Options = options.PrintOptions;
  if (options.PaperGiven) {
    choice.Paper = PaperSize(options.Paper).Name;
  }
  return choice;
}

}  // namespace

void HandOver(const TRecordedJobs& jobs, TPrintTarget& target) {
  int finished = 0;
  try {
    jobs.Replay(target, &finished);
  } catch (const EPrinterError& error) {
    const std::size_t total = jobs.Jobs().size();
    if (total < 2) {
      throw;
    }
    throw EPrinterError(std::string(error.what()) + " " +
                        (finished == 0 ? "None" : std::to_string(finished)) + " of the " +
                        std::to_string(total) + " print jobs " + (finished == 1 ? "was" : "were") +
                        " handed over.");
  }
}

int PrintOnQueue(TExportOptions options, std::ostream& err) {
  const auto fail = [&](const std::string& message, int code) {
    err << kProgram << ": " << message << '\n';
    return code;
  };
  try {
    std::unique_ptr<TSystemPrinters> printers = LoadPrintingModule();
    for (const auto& option : options.PrintOptions) {
      if (printers->HeldBackOption(option.first)) {
        return fail(HeldBack(option.first), kExportBadInput);
      }
    }
    // The command begins with the choice: the queue's page, asked of the printing system
    // there, is the one every job of the run is drawn on.
    printers->BeginCommand();
    const TChosenPage page = printers->ChooseQueue(Choice(options));
    // The sheets' usable page, once for the run: the queue's printable area in its own dots.
    const TPageArea area{page.DotsPerInch, {page.Left, page.Top}, page.Width, page.Height};
    if (!options.ResolutionGiven) {
      // Uncalibrated, the printer's own dots are the best guess at its true size.
      const int tenths = area.DotsPerInch * 10;
      if (tenths < kDotsPerInchHorRange.Lowest || tenths > kDotsPerInchHorRange.Highest) {
        return fail("the printer " + QuotedFileName(page.Queue) + " prints " +
                        std::to_string(area.DotsPerInch) +
                        " dots per inch, outside the windows' resolutions: give --resolution",
                    kExportBadInput);
      }
      options.DotsPerInchHor = tenths;
      options.DotsPerInchVer = tenths;
    }
    if (const std::string problem = FitScaleSheet(options, area); !problem.empty()) {
      return fail(problem + " of the printer " + QuotedFileName(page.Queue), kExportBadInput);
    }
    // Every job is drawn before the first is handed over, and each job goes whole or not at all.
    TRecordedJobs jobs;
    PrintSheet(options, jobs);
    if (jobs.AnyAbandoned() || jobs.PageCount() == 0) {
      return fail("Nothing was printed on the printer " + QuotedFileName(page.Queue) + ".",
                  kExportFailed);
    }
    HandOver(jobs, *printers);
  } catch (const EPrinterError& error) {
    return fail(error.what(), kExportFailed);
  }
  return kExportDone;
}
