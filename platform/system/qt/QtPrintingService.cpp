#include "QtPrintingService.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "CupsOptions.h"
#include "CupsTarget.h"
#include "PdfFileTarget.h"
#include "PrinterError.h"
#include "PrintingServiceTarget.h"
#include "ReversedPagesSurface.h"

namespace {

TQtPrintingService* g_instance = nullptr;

}  // namespace

struct TQtPrintingService::Impl {
  explicit Impl(TCupsQueues& queues) : cups(settings, {}, queues) {}
  // High resolution, not full page: dot (0, 0) is the corner of the printable area and a dot is
  // a device pixel at the resolution the printing system reports.
  QPrinter printer{QPrinter::HighResolution};
  TPrinterJobSettings settings{printer};
  TCupsTarget cups;
  TPdfFileTarget file{printer};
};

// Nothing of the printing system is touched until the first print command: Qt's printer asks
// the print server for its destinations as soon as it is made.
TQtPrintingService::TQtPrintingService(TCupsQueues& cups) : cups_(cups) {
  g_instance = this;
}

TQtPrintingService::~TQtPrintingService() {
  if (g_instance == this) {
    g_instance = nullptr;
  }
}

TQtPrintingService* TQtPrintingService::Instance() {
  return g_instance;
}

struct TQtPrintingService::TChosenQueue {
  TChosenQueue(TCupsJobSettings chosen, TCupsQueues& queues)
      : settings(std::move(chosen)), cups(settings, {}, queues) {}
  TFixedCupsJobSettings settings;
  TCupsTarget cups;
};

void TQtPrintingService::UseChosenQueue(TCupsJobSettings settings) {
  chosen_ = std::make_unique<TChosenQueue>(std::move(settings), cups_);
}

std::vector<std::string> TQtPrintingService::ChosenQueueSides() {
  return chosen_ != nullptr ? chosen_->cups.ChosenSides() : std::vector<std::string>{};
}

void TQtPrintingService::ForgetChosenQueue() {
  chosen_.reset();
}

TQtPrintingService::Impl& TQtPrintingService::Make() {
  if (impl_ == nullptr) {
    impl_ = std::make_unique<Impl>(cups_);
    impl_->printer.setFullPage(false);
    // The sheets are black ink on white paper: the dialog offers colour, and only a user who
    // picks it gets it.
    impl_->printer.setColorMode(QPrinter::GrayScale);
  }
  return *impl_;
}

bool TQtPrintingService::Made() const {
  return impl_ != nullptr;
}

QPrinter& TQtPrintingService::Device() {
  return Make().printer;
}

std::unique_ptr<TSurface> TQtPrintingService::StartJob(const std::string& title) {
  if (chosen_ != nullptr) {
    // Chosen without the dialog: upright, in order, no Qt printer asked.
    return chosen_->cups.StartJob(title);
  }
  Impl& made = Make();
  QPrinter& printer = made.printer;
  std::unique_ptr<TSurface> job;
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty()) {
    const std::string queue = printer.printerName().toStdString();
    if (queue != paperQueue_) {
      // Qt keeps the paper of the queue before wherever the new one has it too.
      const QPageSize paper = QPrinterInfo(printer).defaultPageSize();
      if (paper.isValid()) {
        printer.setPageSize(paper);
      }
      paperQueue_ = queue;
    }
    job = made.cups.StartJob(title);
  } else {
    // A PDF file has no printer's margins: dot (0, 0) is the page corner, as on the
    // exporter's pages, and the page lies upright.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    job = made.file.StartJob(title);
  }
  if (printer.pageOrder() == QPrinter::LastPageFirst) {
    return std::make_unique<TReversedPagesSurface>(std::move(job));
  }
  return job;
}

namespace {

TChosenPage PageOf(const std::string& queue, const TDotPageGeometry& geometry) {
  TChosenPage page;
  page.Queue = queue;
  page.DotsPerInch = geometry.DotsPerInch;
  page.Left = geometry.Left;
  page.Top = geometry.Top;
  page.Width = geometry.Width;
  page.Height = geometry.Height;
  return page;
}

}  // namespace

TChosenPage TQtPrintingService::ChosenPage() {
  if (chosen_ != nullptr) {
    return PageOf(chosen_->settings.Settings().Queue, chosen_->cups.ChosenGeometry());
  }
  Impl& made = Make();
  QPrinter& printer = made.printer;
  if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty()) {
    throw EPrinterError("Cannot tile the pages for \"" + printer.outputFileName().toStdString() +
                        "\": a file has no printable area; save the pages as a PDF instead.");
  }
  // The command's jobs are drawn on this same answer.
  return PageOf(printer.printerName().toStdString(), made.cups.ChosenGeometry());
}

void TQtPrintingService::BeginCommand() {
  // Only what has been made: a command line's choice asks nothing of Qt's printer.
  if (chosen_ != nullptr) {
    chosen_->cups.BeginCommand();
  }
  if (impl_ != nullptr) {
    impl_->cups.BeginCommand();
    impl_->file.BeginCommand();
  }
}

std::unique_ptr<TPrintingService> MakeLinkedPrintingService() {
  return std::make_unique<TQtPrintingService>();
}

TPrintingServiceTarget::TPrintingServiceTarget()
    : TPrintingServiceTarget(MakeLinkedPrintingService) {
  Printers();
}
