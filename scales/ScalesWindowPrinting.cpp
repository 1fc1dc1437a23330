// The scales window's printing: Print... on the printer chosen in the dialog, the test square
// and the pair from its measured sides, the pairs remembered for each printer.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "CalibrationPanel.h"
#include "ExportRun.h"
#include "PageArea.h"
#include "PrinterError.h"
#include "PrintingModule.h"
#include "RecordedJobs.h"
#include "ResolutionCommand.h"
#include "ResolutionMemory.h"
#include "ScaleSheetPages.h"
#include "ScalesWindow.h"
#include "SettingRanges.h"
#include "SettingsForm.h"

namespace {

// The sheet's jobs as the exporter draws them, one sheet at a time with the preview's drawing.
TRecordedJobs RecordedSheet(const TExportOptions& options) {
  TRecordedJobs jobs;
  const std::lock_guard<std::mutex> drawing(SheetDrawingMutex());
  PrintSheet(options, jobs);
  return jobs;
}

}  // namespace

void ScalesWindow::SetPrinters(TPrintingService* printers, TPrintDialogAnswer answer) {
  printers_ = printers;
  answer_ = std::move(answer);
}

void ScalesWindow::PrintClicked() {
  Print();
}

bool ScalesWindow::Print() {
  const auto fail = [this](const std::string& why) {
    statusBar()->showMessage(tr("Not printed: %1").arg(QString::fromStdString(why)));
    return false;
  };
  const TDesignCheck check = CheckDesign(settings_->Design());
  if (!check.Ok()) {
    return fail(check.Reason);
  }
  // The range is checked against the preview's pages before the dialog, and against the
  // printer's own tiling after it.
  std::string problem;
  const std::string range = range_->text().toStdString();
  if (shown_ != nullptr && !shown_->Pages.empty()) {
    std::vector<std::string> names;
    for (const TPreviewPage& page : shown_->Pages) {
      names.push_back(page.Name.toStdString());
    }
    ChoosePages(names, range, problem);
    if (!problem.empty()) {
      return fail(problem);
    }
  }
  try {
    int copies = 1;
    const std::optional<TChosenPage> chosen = ChoosePrinter(copies);
    if (!chosen) {
      return false;
    }
    const TChosenPage& page = *chosen;
    // The tiles fill the printer's printable area, in its own dots, at the calibrated pair.
    TExportOptions options = check.Options;
    options.Copies = copies;
    const TPageArea area{page.DotsPerInch, {page.Left, page.Top}, page.Width, page.Height};
    if (const std::string tight = FitScaleSheet(options, area); !tight.empty()) {
      return fail(tight + " of the printer \"" + page.Queue + "\"");
    }
    const TRecordedJobs jobs = RecordedSheet(options);
    if (jobs.AnyAbandoned() || jobs.PageCount() == 0) {
      return fail("nothing was drawn for the printer \"" + page.Queue + "\"");
    }
    const int perJob = static_cast<int>(jobs.Jobs().front().Pages.size());
    const std::vector<int> pages = ChoosePages(ScalePageNames(options, perJob), range, problem);
    if (!problem.empty()) {
      return fail(problem + " on the printer \"" + page.Queue + "\"");
    }
    const TRecordedJobs printed = jobs.WithPages(pages);
    printed.Replay(*printers_);
    Remember(page.Queue, page.DotsPerInch, options.DotsPerInchHor, options.DotsPerInchVer);
    statusBar()->showMessage(tr("Printed %1 on \"%2\"")
                                 .arg(Counted(printed.PageCount(), tr("page"), tr("pages")),
                                      QString::fromStdString(page.Queue)),
                             5000);
    return true;
  } catch (const EPrinterError& error) {
    return fail(error.what());
  }
}

std::optional<TChosenPage> ScalesWindow::ChoosePrinter(int& copies) {
  if (printers_ == nullptr) {
    loaded_ = LoadPrintingModule();
    printers_ = loaded_.get();
  }
  copies = 1;
  bool collate = true;  // every copy of a tiled sheet is a job of its own
  if (!(answer_ ? answer_(*printers_, copies, collate)
                : printers_->ExecuteDialog(copies, collate))) {
    return std::nullopt;
  }
  // The command begins with the choice: the page asked of the printing system here is the one
  // the sheet is tiled on and every one of its jobs printed on.
  printers_->BeginCommand();
  const TChosenPage page = printers_->ChosenPage();
  SetPrinter(page);
  return page;
}

void ScalesWindow::Remember(const std::string& queue, int dotsPerInch, int hor, int ver) {
  if (!memory_->Remember({queue, dotsPerInch, hor, ver})) {
    if (const QString problem = memory_->TakeProblem(); !problem.isEmpty()) {
      statusBar()->showMessage(problem);
    }
  }
}

bool ScalesWindow::PrintTestSquare() {
  const TScaleDesign design = settings_->Design();
  try {
    int copies = 1;
    const std::optional<TChosenPage> chosen = ChoosePrinter(copies);
    if (!chosen) {
      return false;
    }
    const TChosenPage& page = *chosen;
    TExportOptions options;
    options.Sheet = TSheet::Calibration;
    options.DotsPerInchHor = design.DotsPerInchHor;
    options.DotsPerInchVer = design.DotsPerInchVer;
    const TRecordedJobs jobs = RecordedSheet(options);
    if (jobs.AnyAbandoned() || jobs.PageCount() == 0) {
      statusBar()->showMessage(tr("Not printed: the square could not be drawn."));
      return false;
    }
    jobs.Replay(*printers_);
    squareQueue_ = page.Queue;
    squareDotsPerInch_ = page.DotsPerInch;
    squareHor_ = design.DotsPerInchHor;
    squareVer_ = design.DotsPerInchVer;
    calibration_->SetPrinted(
        tr("Printed on \"%1\" at %2 dpi with the pair %3, %4: measure the square's sides.")
            .arg(QString::fromStdString(page.Queue))
            .arg(page.DotsPerInch)
            .arg(QString::fromStdString(TenthsText(squareHor_)),
                 QString::fromStdString(TenthsText(squareVer_))));
    return true;
  } catch (const EPrinterError& error) {
    statusBar()->showMessage(tr("Not printed: %1").arg(QString::fromUtf8(error.what())));
    return false;
  }
}

bool ScalesWindow::UseMeasured() {
  if (squareQueue_.empty()) {
    statusBar()->showMessage(tr("Print the test square first."));
    return false;
  }
  const TResolutionPair pair =
      CorrectedResolution({squareHor_, squareVer_}, calibration_->Across(), calibration_->Down());
  for (const int tenths : {pair.Hor, pair.Ver}) {
    if (tenths < kDotsPerInchHorRange.Lowest || tenths > kDotsPerInchHorRange.Highest) {
      statusBar()->showMessage(
          tr("The measured sides give %1, %2 dots per inch, outside %3 to %4")
              .arg(QString::fromStdString(TenthsText(pair.Hor)),
                   QString::fromStdString(TenthsText(pair.Ver)),
                   QString::fromStdString(TenthsText(kDotsPerInchHorRange.Lowest)),
                   QString::fromStdString(TenthsText(kDotsPerInchHorRange.Highest))));
      return false;
    }
  }
  settings_->SetResolution(pair.Hor, pair.Ver);
  Remember(squareQueue_, squareDotsPerInch_, pair.Hor, pair.Ver);
  return true;
}

void ScalesWindow::SetPrinter(const TChosenPage& page) {
  printer_ = page;
  const QString text =
      tr("Printer \"%1\" at %2 dpi").arg(QString::fromStdString(page.Queue)).arg(page.DotsPerInch);
  if (target_->count() < 2) {
    target_->addItem(text);
  } else {
    target_->setItemText(1, text);
  }
  // The preview follows the printer chosen; its pages are those that printer receives.
  if (target_->currentIndex() == 1) {
    SettingsChanged();
  } else {
    target_->setCurrentIndex(1);
  }
}
