#include "TestSession.h"

#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "Dialogs.h"
#include "HeadlessSession.h"
#include "Printer.h"
#include "PrintingServiceTarget.h"
#include "ProgramWindows.h"

namespace {

std::unique_ptr<TPrintingServiceTarget>& SystemPrinting() {
  static std::unique_ptr<TPrintingServiceTarget> printing;
  return printing;
}

// The platform for the whole test program, as for the real one, with the system's printers
// (jobs go to the tests' own targets unless a test sends them there).
void StartTestPlatform() {
  if (SystemPrinting() == nullptr) {
    ProcessSession("korvane-tests");
    SystemPrinting() = std::make_unique<TPrintingServiceTarget>();
  }
}

// Ends the platform after the last test, before main returns, as the program ends it on
// leaving main: Qt must not outlive main, and its caches made during the tests are still there
// to be cleaned up then.
class PlatformEnding : public ::testing::Environment {
 public:
  void TearDown() override {
    SystemPrinting().reset();
    EndProcessSession();
  }
};

[[maybe_unused]] ::testing::Environment* const kPlatformEnding =
    ::testing::AddGlobalTestEnvironment(new PlatformEnding);

}  // namespace

void TestSession::StartPlatform() {
  StartTestPlatform();
}

TPrintTarget& TestSession::SystemPrinters() {
  StartTestPlatform();
  return *SystemPrinting();
}

void TestSession::UseSystemPrintDialog() {
  TPrintingServiceTarget& printing = *SystemPrinting();
  SetPrintDialogRunner(
      [&printing](int& copies, bool& collate) { return printing.ExecuteDialog(copies, collate); });
}

TestSession::TestSession() {
  StartTestPlatform();
  CreateProgramWindows();
  Application->SetErrorSink([this](const std::string& message) { errors_.push_back(message); });
  savedTarget_ = Printer()->Target();
  savedRunner_ = PrintDialogRunner();
  Printer()->SetTarget(&recording_);
  CancelDialog();
}

TestSession::~TestSession() {
  SetPrintDialogRunner(savedRunner_);
  Printer()->Abort();
  Printer()->SetTarget(savedTarget_);
  Application->SetErrorSink({});
  DestroyProgramWindows();
}

void TestSession::AnswerDialog(int copies, bool collate) {
  SetPrintDialogRunner([this, copies, collate](int& c, bool& k) {
    ++dialogRuns_;
    c = copies;
    k = collate;
    return true;
  });
}

void TestSession::CancelDialog() {
  SetPrintDialogRunner([this](int&, bool&) {
    ++dialogRuns_;
    return false;
  });
}
