/*
 * Builds the main menu and leads from it to the three tool windows. A tool button hides the menu
 * and shows its window; ReturnToMainMenu does the reverse. Clicks only show and hide windows that
 * already exist, so a window's settings last between visits. The menu also owns the print dialog
 * that RunPrintCommand runs.
 */
#include "DMain.h"

#include "Application.h"
#include "BuildSettings.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "Layout.h"

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain() : TForm("frmMain"), printDialog_(std::make_unique<TPrintDialog>()) {
  SetCaption("Help with setting circles - Main Menu");
  SetFormBounds(34, 110, 435, 176);
  SetFont(kWindowFont);
  SetIcon("MAINICON");

  lblDescription = PlaceLabel(
      this, "lblDescription", 8, 16, 402, 13,
      "This program helps you create altitude and azimuth scales for a Dobsonian telescope.",
      kGrayText);
  // By the Windows convention the ampersand marks a shortcut letter; the four captions use C, A, z
  // and x, so none clash.
  btnCalibrate = PlaceButton(this, "btnCalibrate", 8, 56, 89, 41, "&Calibrate Printer",
                             "Determine horizontal and vertical dots-per-inch of printer", 0);
  btnAltitude = PlaceButton(this, "btnAltitude", 112, 56, 89, 41, "&Altitude ",
                            "Print a 0-90 degree altitude scale", 1);
  btnAzimuth = PlaceButton(this, "btnAzimuth", 216, 56, 89, 41, "A&zimuth",
                           "Print a large 90 degree protractor", 2);
  btnExit = PlaceButton(this, "btnExit", 320, 56, 89, 41, "E&xit", "Exit from the program", 3);
  lblVersion = PlaceLabel(this, "lblVersion", 8, 104, 115, 13,
                          std::string("Korvane.exe version ") + kProgramVersion, kGrayText);
  lblAuthor = PlaceLabel(this, "lblAuthor", 8, 128, 188, 13,
                         std::string(kMakerName) + "  " + kMakerWebAddress, kGrayText);
  // A plain pointer for RunPrintCommand to use; printDialog_ keeps the ownership, so nothing may
  // delete the dialog through this one.
  PrintDialog = printDialog_.get();

  btnExit->OnClick = Handler(this, &TfrmMain::btnExitClick);
  btnCalibrate->OnClick = Handler(this, &TfrmMain::btnCalibrateClick);
  btnAzimuth->OnClick = Handler(this, &TfrmMain::btnAzimuthClick);
  btnAltitude->OnClick = Handler(this, &TfrmMain::btnAltitudeClick);
}

void TfrmMain::btnExitClick(TObject*) {
  Application->Terminate();
}

void TfrmMain::btnCalibrateClick(TObject*) {
  // Goes through the global pointers, so both frmMain and the tool window must have been made by
  // now.
  frmMain->SetVisible(false);
  frmCalibrate->SetVisible(true);
}

void TfrmMain::btnAltitudeClick(TObject*) {
  frmMain->SetVisible(false);
  frmAltitude->SetVisible(true);
}

void TfrmMain::btnAzimuthClick(TObject*) {
  frmMain->SetVisible(false);
  frmAzimuth->SetVisible(true);
}
