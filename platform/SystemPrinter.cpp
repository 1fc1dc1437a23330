#include "SystemPrinter.h"

#include <QPrinter>

#include "CupsTarget.h"
#include "PdfFileTarget.h"
#include "Printers.h"

namespace {

TSystemPrinter* g_instance = nullptr;

// The printer chosen in the print dialog: a CUPS queue, or Qt's PDF-file destination.
class ChosenPrinterTarget : public TPrintTarget {
 public:
  explicit ChosenPrinterTarget(QPrinter& printer)
      : printer_(printer), cups_(printer), file_(printer) {}

  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    if (printer_.outputFormat() == QPrinter::NativeFormat && printer_.outputFileName().isEmpty()) {
      return cups_.StartJob(title);
    }
    return file_.StartJob(title);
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

TSystemPrinter::TSystemPrinter() : impl_(std::make_unique<Impl>()) {
  impl_->printer.setFullPage(false);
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

QPrinter& TSystemPrinter::Device() {
  return impl_->printer;
}

TPrintTarget& TSystemPrinter::Target() {
  return impl_->target;
}

TPrintTarget* DefaultPrintTarget() {
  return g_instance != nullptr ? &g_instance->Target() : nullptr;
}
