#include "SystemPrinter.h"

#include <QPrinter>

#include "CupsTarget.h"
#include "PdfFileTarget.h"
#include "ReversedPagesSurface.h"

namespace {

TSystemPrinter* g_instance = nullptr;

// The printer chosen in the print dialog: a CUPS queue, or Qt's PDF-file destination.
class ChosenPrinterTarget : public TPrintTarget {
 public:
  explicit ChosenPrinterTarget(QPrinter& printer)
      : printer_(printer), cups_(printer), file_(printer) {}

  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    std::unique_ptr<TSurface> job;
    if (printer_.outputFormat() == QPrinter::NativeFormat && printer_.outputFileName().isEmpty()) {
      job = cups_.StartJob(title);
    } else {
      // A PDF file has no printer's margins: dot (0, 0) is the page corner, as on the
      // exporter's pages, and the page lies upright.
      printer_.setPageOrientation(QPageLayout::Portrait);
      printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
      job = file_.StartJob(title);
    }
    if (printer_.pageOrder() == QPrinter::LastPageFirst) {
      return std::make_unique<TReversedPagesSurface>(std::move(job));
    }
    return job;
  }

  void BeginCommand() override {
    cups_.BeginCommand();
    file_.BeginCommand();
  }

 private:
  QPrinter& printer_;
  TCupsTarget cups_;
  TPdfFileTarget file_;
};

}  // namespace

struct TSystemPrinter::Impl {
  // High resolution, not full page: dot (0, 0) is the corner of the printable area and a dot is
  // a device pixel at the resolution the printing system reports.
  QPrinter printer{QPrinter::HighResolution};
  ChosenPrinterTarget target{printer};
};

// Nothing of the printing system is touched until the first print command: Qt's printer asks
// the print server for its destinations as soon as it is made.
TSystemPrinter::TSystemPrinter() {
  g_instance = this;
}

TSystemPrinter::~TSystemPrinter() {
  if (g_instance == this) {
    g_instance = nullptr;
  }
}

TSystemPrinter* TSystemPrinter::Instance() {
  return g_instance;
}

TSystemPrinter::Impl& TSystemPrinter::Make() {
  if (impl_ == nullptr) {
    impl_ = std::make_unique<Impl>();
    impl_->printer.setFullPage(false);
    // The sheets are black ink on white paper: the dialog offers colour, and only a user who
    // picks it gets it.
    impl_->printer.setColorMode(QPrinter::GrayScale);
    // The sheets are black ink on white paper: the dialog offers colour, and only a user who
    // picks it gets it.
    impl_->printer.setColorMode(QPrinter::GrayScale);
  }
  return *impl_;
}

bool TSystemPrinter::Made() const {
  return impl_ != nullptr;
}

QPrinter& TSystemPrinter::Device() {
  return Make().printer;
}

TPrintTarget& TSystemPrinter::Target() {
  return Make().target;
}
