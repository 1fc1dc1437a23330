#include "BenchSession.h"

#include <cstdlib>
#include <memory>

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"
#include "PlatformSession.h"

const char* SheetName(Sheet sheet) {
  switch (sheet) {
    case Sheet::Calibration:
      return "calibration";
    case Sheet::Altitude:
      return "altitude";
    case Sheet::Protractor:
      return "protractor";
  }
  return "";
}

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
  for (TScrollBar* bar : {frmCalibrate->hsbDotsPerInchHor, frmCalibrate->vsbDotsPerInchVer,
                          frmAltitude->hsbDotsPerInchHor, frmAltitude->vsbDotsPerInchVer,
                          frmAzimuth->hsbDotsPerInchHor, frmAzimuth->vsbDotsPerInchVer}) {
    bar->SetPosition(tenths);
  }
}

void DrawSheet(Sheet sheet) {
  switch (sheet) {
    case Sheet::Calibration:
      frmCalibrate->PrintTestSquare();
      break;
    case Sheet::Altitude:
      frmAltitude->PrintAltitudeStrips();
      break;
    case Sheet::Protractor:
      frmAzimuth->PrintProtractor(1, true);
      break;
  }
}

void ClickPrint(Sheet sheet) {
  switch (sheet) {
    case Sheet::Calibration:
      frmCalibrate->btnTestPrint->Click();
      break;
    case Sheet::Altitude:
      frmAltitude->btnPrint->Click();
      break;
    case Sheet::Protractor:
      frmAzimuth->btnPrint->Click();
      break;
  }
}
