#include "SystemPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "Printers.h"

namespace {

TSystemPrinter* g_instance = nullptr;

class UnavailableTarget : public TPrintTarget {
 public:
  std::unique_ptr<TSurface> StartJob(const std::string&) override {
    throw EPrinterError("Printing is not available yet.");
  }
};

}  // namespace

struct TSystemPrinter::Impl {
  QPrinter printer{QPrinter::HighResolution};
  UnavailableTarget target;
};

TSystemPrinter::TSystemPrinter() : impl_(std::make_unique<Impl>()) {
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

bool TSystemPrinter::ExecuteDialog(int& copies, bool& collate) {
  QPrinter& printer = impl_->printer;
  printer.setCopyCount(copies);
  printer.setCollateCopies(collate);
  QPrintDialog dialog(&printer);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  copies = printer.copyCount();
  collate = printer.collateCopies();
  printer.setCopyCount(1);
  return true;
}

TPrintTarget* DefaultPrintTarget() {
  return g_instance != nullptr ? &g_instance->Target() : nullptr;
}
