#include "BenchSession.h"

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"
#include "HeadlessSession.h"
#include "ProgramWindows.h"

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

bool g_started = false;

}  // namespace

bool StartBenchSession() {
  if (!ProcessSession("korvane-bench").Ok()) {
    return false;
  }
  if (!g_started) {
    g_started = true;
    CreateProgramWindows();
    SetPrintDialogRunner([](int& copies, bool& collate) {
      copies = 1;
      collate = true;
      return true;
    });
  }
  return true;
}

void EndBenchSession() {
  if (g_started) {
    g_started = false;
    SetPrintDialogRunner({});
    DestroyProgramWindows();
  }
  EndProcessSession();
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
