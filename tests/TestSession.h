#pragma once
// The program's four windows on the offscreen platform, with print jobs recorded and the print
// dialog answered by a script.

#include <string>
#include <vector>

#include "Dialogs.h"
#include "RecordingSurface.h"

class TestSession {
 public:
  TestSession();
  ~TestSession();
  TestSession(const TestSession&) = delete;
  TestSession& operator=(const TestSession&) = delete;

  // The platform alone, for tests that build forms of their own: one Qt application for the
  // whole test program, on the offscreen platform.
  static void StartPlatform();
  // The system's printers of the test program, as the program has them: the print target, and
  // its print dialog in place of the session's script (until the session ends).
  static TPrintTarget& SystemPrinters();
  static void UseSystemPrintDialog();

  TRecordingTarget& Recording() { return recording_; }
  // Every print dialog from now on: confirmed with these copies and collation, or cancelled.
  void AnswerDialog(int copies, bool collate);
  void CancelDialog();
  int DialogRuns() const { return dialogRuns_; }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  TRecordingTarget recording_;
  TPrintTarget* savedTarget_ = nullptr;
  TPrintDialogRunner savedRunner_;
  std::vector<std::string> errors_;
  int dialogRuns_ = 0;
};
