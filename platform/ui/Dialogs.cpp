#include "Dialogs.h"

#include "Printer.h"
#include "UiTestingHooks.h"

namespace {

TPrintDialogRunner& Script() {
  static TPrintDialogRunner script;
  return script;
}

TPrintDialogRunner& Runner() {
  static TPrintDialogRunner runner;
  return runner;
}

}  // namespace

void testing_hooks::SetPrintDialogScript(TPrintDialogRunner script) {
  Script() = std::move(script);
}

void SetPrintDialogRunner(TPrintDialogRunner runner) {
  Runner() = std::move(runner);
}

bool TPrintDialog::Execute() {
  int copies = copies_;
  bool collate = collate_;
  bool confirmed = false;
  if (Script()) {
    confirmed = Script()(copies, collate);
  } else if (Runner()) {
    confirmed = Runner()(copies, collate);
  }
  if (!confirmed) {
    return false;
  }
  copies_ = copies;
  collate_ = collate;
  TPrintTarget* target =
      Printer()->Target() != nullptr ? Printer()->Target() : DefaultPrintTarget();
  if (target != nullptr) {
    target->BeginCommand();
  }
  return true;
}
