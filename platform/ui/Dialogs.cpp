/*
 * Runs the print dialog through a replaceable runner and keeps the confirmed choice.
 */
#include "Dialogs.h"

#include "Printer.h"

namespace {

TPrintDialogRunner& Runner() {
  static TPrintDialogRunner runner;
  return runner;
}

}  // namespace

void SetPrintDialogRunner(TPrintDialogRunner runner) {
  Runner() = std::move(runner);
}

const TPrintDialogRunner& PrintDialogRunner() {
  return Runner();
}

bool TPrintDialog::Execute() {
  // The runner changes these copies, so a cancelled dialog leaves the members as they were.
  int copies = copies_;
  bool collate = collate_;
  if (!Runner() || !Runner()(copies, collate)) {
    return false;
  }
  copies_ = copies;
  collate_ = collate;
  if (Printer()->Target() != nullptr) {
    Printer()->Target()->BeginCommand();
  }
  return true;
}
