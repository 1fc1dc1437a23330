#include "PrintCommand.h"

#include "DMain.h"
#include "PrintCommandScope.h"

void RunPrintCommand(const std::function<void(int copies, bool collate)>& print) {
  // The sheets hand control to the message loop while they draw, so a second click can arrive.
  TPrintCommandScope command;
  if (!command.Acquired()) {
    return;
  }
  if (!frmMain->PrintDialog->Execute()) {
    return;
  }
  print(frmMain->PrintDialog->Copies(), frmMain->PrintDialog->Collate());
}
