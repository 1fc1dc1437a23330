/*
 * Maps a sheet to the tool window that prints it, and prints one job without the dialog; the
 * windows must have been made first.
 */
#include "SheetWindows.h"

#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"

TSheetWindow SheetWindow(TSheet sheet) {
  switch (sheet) {
    case TSheet::Calibration:
      // The same pointer converts to two different bases, the form and its resolution panel.
      return {frmCalibrate, frmCalibrate, frmCalibrate->btnTestPrint};
    case TSheet::Altitude:
      return {frmAltitude, frmAltitude, frmAltitude->btnPrint};
    case TSheet::Protractor:
      return {frmAzimuth, frmAzimuth, frmAzimuth->btnPrint};
  }
  return {};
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
