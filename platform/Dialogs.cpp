/*
 * Runs the print dialog, through the script if one is set and otherwise the system printer, and
 * keeps one print command running at a time.
 */
#include "Dialogs.h"

#include "Printers.h"
#include "SystemPrinter.h"

namespace {

TPrintDialogScript& Script() {
  static TPrintDialogScript script;
  return script;
}

bool g_commandRunning = false;

}  // namespace

void SetPrintDialogScript(TPrintDialogScript script) {
  Script() = std::move(script);
}

bool TPrintDialog::Execute() {
  // Copies are edited, so a cancelled dialog leaves the stored choices unchanged. With neither
  // script nor system printer the dialog counts as cancelled.
  int copies = copies_;
  bool collate = collate_;
  bool confirmed = false;
  if (Script()) {
    confirmed = Script()(copies, collate);
  } else if (TSystemPrinter* system = TSystemPrinter::Instance()) {
    confirmed = system->ExecuteDialog(copies, collate);
  }
  if (!confirmed) {
    return false;
  }
  copies_ = copies;
  collate_ = collate;
  // The printer's own target goes before the default one.
  TPrintTarget* target =
      Printer()->Target() != nullptr ? Printer()->Target() : DefaultPrintTarget();
  if (target != nullptr) {
    target->BeginCommand();
  }
  return true;
}

TPrintCommandScope::TPrintCommandScope() : acquired_(!g_commandRunning) {
  if (acquired_) {
    g_commandRunning = true;
  }
}

TPrintCommandScope::~TPrintCommandScope() {
  // A refused scope must not clear the flag of the command still running.
  if (acquired_) {
    g_commandRunning = false;
  }
}

bool TPrintCommandScope::Busy() {
  return g_commandRunning;
}
