/*
 * Builds the calibration window and prints the square by which the printer's dots-per-inch figures
 * are checked. The resolution pair is its only setting, so the plain TToolWindowInputs serves
 * without a derived class. The figures set here reach the altitude and azimuth windows when the
 * user goes back to the main menu.
 */
#include "DCalibrate.h"

#include "CalibrationSheet.h"
#include "Layout.h"
#include "PrintCommand.h"
#include "SheetCopies.h"
#include "ToolWindowInputs.h"

TfrmCalibrate* frmCalibrate = nullptr;

TfrmCalibrate::TfrmCalibrate() : TForm("frmCalibrate") {
  SetCaption("Calibrate Printer");
  SetBorderIcons(biMinimize | biMaximize);
  SetFormBounds(33, 109, 409, 378);
  SetFont(kWindowFont);
  SetIcon("MAINICON");

  lblCalDesc1 = PlaceLabel(
      this, "lblCalDesc1", 8, 8, 383, 13,
      "The calibration operation is used to determine the precise number of dots-per-inch",
      kGrayText);
  lblCalDesc2 = PlaceLabel(this, "lblCalDesc2", 8, 32, 387, 13,
                           "resolution of your printer.  It does this by trying to print a 100 "
                           "mm x 100 mm square, ",
                           kGrayText);
  lblCalDesc3 = PlaceLabel(this, "lblCalDesc3", 8, 56, 322, 13,
                           "based on the horizontal and vertical dots-per-inch figures you supply.",
                           kGrayText);
  PlaceResolutionPanel(this, 8, 80);
  btnTestPrint = PlaceButton(this, "btnTestPrint", 288, 248, 90, 41, "&Testprint...",
                             "Print a square to check dpi of printer", 0);
  btnMainMenu1 =
      PlaceButton(this, "btnMainMenu1", 288, 304, 90, 41, "&Main Menu", "Return to main menu", 1);

  // The menu handler is passed in because its name differs from that in the other two windows; the
  // bar handlers share their names, so the template finds those itself.
  WireToolWindow(this, btnMainMenu1, &TfrmCalibrate::btnMainMenu1Click);
  btnTestPrint->OnClick = Handler(this, &TfrmCalibrate::btnTestPrintClick);
}

void TfrmCalibrate::btnTestPrintClick(TObject*) {
  RunPrintCommand([this](int copies, bool collate) {
    PrintSheetCopies(TSheet::Calibration, *Printer(), TToolWindowInputs(*this), copies, collate);
  });
}

// Prints without the dialog, for callers such as PrintOneJob.
void TfrmCalibrate::PrintTestSquare() {
  PrintCalibrationSheet(*Printer(), TToolWindowInputs(*this));
}
