#include "BenchSession.h"

#include <cstdlib>
#include <memory>

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"

namespace {

std::unique_ptr<TPlatformSession>& Platform() {
  static std::unique_ptr<TPlatformSession> platform;
  return platform;
}

}  // namespace

bool StartBenchSession() {
  std::unique_ptr<TPlatformSession>& platform = Platform();
  if (platform == nullptr) {
    static int argc = 1;
    static char name[] = "korvane-bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform = std::make_unique<TPlatformSession>(argc, argv);
    if (!platform->Ok()) {
      return false;
    }
    Application->Initialize();
    Application->CreateForm(frmMain);
    Application->CreateForm(frmCalibrate);
    Application->CreateForm(frmAzimuth);
    Application->CreateForm(frmAltitude);
    SetPrintDialogScript([](int& copies, bool& collate) {
      copies = 1;
      collate = true;
      return true;
    });
  }
  return platform->Ok();
}

void EndBenchSession() {
  if (Platform() != nullptr && Platform()->Ok()) {
    SetPrintDialogScript({});
    Application->DestroyForms();
  }
  Platform().reset();
}

void SetResolutionEverywhere(int tenths) {
  for (const TSheet sheet : kAllSheets) {
    ResolutionPanel& panel = *SheetWindow(sheet).Resolution;
    panel.hsbDotsPerInchHor->SetPosition(tenths);
    panel.vsbDotsPerInchVer->SetPosition(tenths);
  }
}
