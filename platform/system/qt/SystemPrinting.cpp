#include "SystemPrinting.h"

#include "Dialogs.h"
#include "Printer.h"
#include "SystemPrinter.h"

namespace {

// The printer chosen in the dialog, made when the first job or command reaches it.
class ChosenPrinter : public TPrintTarget {
 public:
  explicit ChosenPrinter(TSystemPrinter& printer) : printer_(printer) {}
  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    return printer_.Target().StartJob(title);
  }
  void BeginCommand() override { printer_.Target().BeginCommand(); }

 private:
  TSystemPrinter& printer_;
};

}  // namespace

struct TSystemPrinting::Impl {
  TSystemPrinter printer;
  ChosenPrinter chosen{printer};
};

TSystemPrinting::TSystemPrinting() : impl_(std::make_unique<Impl>()) {
  SetDefaultPrintTarget(&impl_->chosen);
  SetPrintDialogRunner([printer = &impl_->printer](int& copies, bool& collate) {
    return printer->ExecuteDialog(copies, collate);
  });
}

TSystemPrinting::~TSystemPrinting() {
  if (Printer()->Printing()) {
    Printer()->Abort();
  }
  SetPrintDialogRunner({});
  SetDefaultPrintTarget(nullptr);
}
