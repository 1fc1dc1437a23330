#pragma once
// The print dialog.

#include <functional>

class TPrintDialog {
 public:
  // Shows the dialog on the one printer: printer, copies and collation. True when confirmed;
  // the chosen printer then takes the jobs that follow.
  bool Execute();
  int Copies() const { return copies_; }
  void SetCopies(int copies) { copies_ = copies; }
  bool Collate() const { return collate_; }
  void SetCollate(bool collate) { collate_ = collate; }

 private:
  int copies_ = 1;
  bool collate_ = true;
};

// What shows the print dialog: gets the copies and collation to offer, and changes them to
// the user's choice; returns whether it was confirmed.
using TPrintDialogRunner = std::function<bool(int& copies, bool& collate)>;
// The program sets up the system's print dialog (PrintingService.h); the benchmarks and the
// tests answer it themselves. Without one, no print dialog is ever confirmed.
void SetPrintDialogRunner(TPrintDialogRunner runner);
const TPrintDialogRunner& PrintDialogRunner();
