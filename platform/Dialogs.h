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

// Answers every print dialog in place of a person (tests): gets the dialog's copies and
// collation to change, returns whether it was confirmed. An empty script restores the dialog.
using TPrintDialogScript = std::function<bool(int& copies, bool& collate)>;
void SetPrintDialogScript(TPrintDialogScript script);

// Held by a print command while it runs; a second command meanwhile is refused.
class TPrintCommandScope {
 public:
  TPrintCommandScope();
  ~TPrintCommandScope();
  TPrintCommandScope(const TPrintCommandScope&) = delete;
  TPrintCommandScope& operator=(const TPrintCommandScope&) = delete;
  bool Acquired() const { return acquired_; }
  static bool Busy();

 private:
  bool acquired_;
};
