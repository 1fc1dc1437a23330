#include "SheetWindows.h"

#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "ProgramWindows.h"

const char* SheetName(TSheet sheet) {
  switch (sheet) {
    case TSheet::Calibration:
      return "calibration";
    case TSheet::Altitude:
      return "altitude";
    case TSheet::Protractor:
      return "protractor";
  }
  return "";
}

TSheetWindow SheetWindow(TSheet sheet) {
  switch (sheet) {
    case TSheet::Calibration:
      return {frmCalibrate, frmCalibrate, frmCalibrate->btnTestPrint};
    case TSheet::Altitude:
      return {frmAltitude, frmAltitude, frmAltitude->btnPrint};
    case TSheet::Protractor:
      return {frmAzimuth, frmAzimuth, frmAzimuth->btnPrint};
  }
  return {};
}

void CreateSheetWindows(TSheet sheet) {
  switch (sheet) {
    case TSheet::Calibration:
      CreatePrintingWindows(frmCalibrate);
      break;
    case TSheet::Altitude:
      CreatePrintingWindows(frmAltitude);
      break;
    case TSheet::Protractor:
      CreatePrintingWindows(frmAzimuth);
      break;
  }
}

void PrintOneJob(TSheet sheet) {
  switch (sheet) {
    case TSheet::Calibration:
      frmCalibrate->PrintTestSquare();
      break;
    case TSheet::Altitude:
      frmAltitude->PrintAltitudeStrips();
      break;
    case TSheet::Protractor:
      frmAzimuth->PrintProtractor(1, true);
      break;
  }
}
