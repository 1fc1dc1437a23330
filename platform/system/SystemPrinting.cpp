/*
 * Serves as the global printer's target while it lives, and passes jobs, commands and the print
 * dialog on to the system's printers, which the factory makes when one of these first needs them.
 */
#include "SystemPrinting.h"

#include "Dialogs.h"
#include "Printer.h"

TSystemPrinting::TSystemPrinting(TSystemPrintersFactory make) : make_(std::move(make)) {
  Printer()->SetTarget(this);
  SetPrintDialogRunner(
      [this](int& copies, bool& collate) { return ExecuteDialog(copies, collate); });
}

TSystemPrinting::~TSystemPrinting() {
  // An open job is abandoned while the printers it may depend on still exist.
  if (Printer()->Printing()) {
    Printer()->Abort();
  }
  SetPrintDialogRunner({});
  // A target set by someone else in the meantime stays.
  if (Printer()->Target() == this) {
    Printer()->SetTarget(nullptr);
  }
}

TSystemPrinters& TSystemPrinting::Printers() {
  if (printers_ == nullptr) {
    printers_ = make_();
  }
  return *printers_;
}

std::unique_ptr<TSurface> TSystemPrinting::StartJob(const std::string& title) {
  return Printers().StartJob(title);
}

void TSystemPrinting::BeginCommand() {
  Printers().BeginCommand();
}

bool TSystemPrinting::ExecuteDialog(int& copies, bool& collate) {
  return Printers().ExecuteDialog(copies, collate);
}
