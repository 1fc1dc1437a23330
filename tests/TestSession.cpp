#include "TestSession.h"

#include <cstdlib>

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"
#include "Printers.h"

namespace {

TPlatformSession& Platform() {
  // One Qt application for the whole test program, as for the real one.
  static int argc = 1;
  static char name[] = "korvane-tests";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static TPlatformSession session(argc, argv);
  return session;
}

}  // namespace

TestSession::TestSession() {
  Platform();
  Application->Initialize();
  Application->CreateForm(frmMain);
  Application->CreateForm(frmCalibrate);
  Application->CreateForm(frmAzimuth);
  Application->CreateForm(frmAltitude);
  Application->SetErrorSink([this](const std::string& message) { errors_.push_back(message); });
  Printer()->SetTarget(&recording_);
  CancelDialog();
}

TestSession::~TestSession() {
  SetPrintDialogScript({});
  Printer()->Abort();
  Printer()->SetTarget(nullptr);
  Application->SetErrorSink({});
  Application->DestroyForms();
  frmMain = nullptr;
  frmCalibrate = nullptr;
  frmAzimuth = nullptr;
  frmAltitude = nullptr;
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
