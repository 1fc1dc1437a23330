/*
 * Hooks itself into the global printer and the print dialog, and passes their calls to a service
 * made on first use.
 */
#include "PrintingServiceTarget.h"

#include "Dialogs.h"
#include "Printer.h"

TPrintingServiceTarget::TPrintingServiceTarget(TPrintingServiceFactory make)
    : make_(std::move(make)) {
  Printer()->SetTarget(this);
  SetPrintDialogRunner(
      [this](int& copies, bool& collate) { return ExecuteDialog(copies, collate); });
}

TPrintingServiceTarget::~TPrintingServiceTarget() {
  // An open job is ended while printers_ still exists: members go only after this body.
  if (Printer()->Printing()) {
    Printer()->Abort();
  }
  SetPrintDialogRunner({});
  // A target set by someone else since then stays.
  if (Printer()->Target() == this) {
    Printer()->SetTarget(nullptr);
  }
}

TPrintingService& TPrintingServiceTarget::Printers() {
  // If make_ throws, printers_ stays null and the next call tries again.
  if (printers_ == nullptr) {
    printers_ = make_();
  }
  return *printers_;
}

std::unique_ptr<TSurface> TPrintingServiceTarget::StartJob(const std::string& title) {
  return Printers().StartJob(title);
}

void TPrintingServiceTarget::BeginCommand() {
  Printers().BeginCommand();
}

bool TPrintingServiceTarget::ExecuteDialog(int& copies, bool& collate) {
  return Printers().ExecuteDialog(copies, collate);
}
