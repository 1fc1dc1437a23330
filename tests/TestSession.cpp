#include "TestSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"
#include "PlatformSession.h"
#include "Printer.h"
#include "ProgramWindows.h"
#include "SystemPrinting.h"

namespace {

std::unique_ptr<TPlatformSession>& Session() {
  static std::unique_ptr<TPlatformSession> session;
  return session;
}

std::unique_ptr<TSystemPrinting>& SystemPrinting() {
  static std::unique_ptr<TSystemPrinting> printing;
  return printing;
}

TPlatformSession& Platform() {
  // One Qt application for the whole test program, as for the real one.
  static int argc = 1;
  static char name[] = "korvane-tests";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!Session()) {
    Session() = std::make_unique<TPlatformSession>(argc, argv);
    SystemPrinting() = std::make_unique<TSystemPrinting>();
  }
  return *Session();
}

// Ends the platform after the last test, as the program ends it on leaving main: Qt's caches
// made during the tests are still there to be cleaned up then, not yet torn down at exit.
class PlatformEnding : public ::testing::Environment {
 public:
  void TearDown() override {
    SystemPrinting().reset();
    Session().reset();
  }
};

[[maybe_unused]] ::testing::Environment* const kPlatformEnding =
    ::testing::AddGlobalTestEnvironment(new PlatformEnding);

}  // namespace

void TestSession::StartPlatform() {
  Platform();
}

TestSession::TestSession() {
  Platform();
  CreateProgramWindows();
  Application->SetErrorSink([this](const std::string& message) { errors_.push_back(message); });
  Printer()->SetTarget(&recording_);
  CancelDialog();
}

TestSession::~TestSession() {
  SetPrintDialogScript({});
  Printer()->Abort();
  Printer()->SetTarget(nullptr);
  Application->SetErrorSink({});
  DestroyProgramWindows();
}

void TestSession::AnswerDialog(int copies, bool collate) {
  SetPrintDialogScript([this, copies, collate](int& c, bool& k) {
    ++dialogRuns_;
    c = copies;
    k = collate;
    return true;
  });
}

void TestSession::CancelDialog() {
  SetPrintDialogScript([this](int&, bool&) {
    ++dialogRuns_;
    return false;
  });
}
