#include "DCalibrate.h"

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DMain.h"
#include "Layout.h"
#include "PrintCommand.h"
#include "ResolutionPanel.h"
#include "TenthsToText.h"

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
  const ResolutionPanel panel = MakeResolutionPanel(this, 8, 80);
  pnlCalibrate = panel.pnlCalibrate;
  hsbDotsPerInchHor = panel.hsbDotsPerInchHor;
  lblDpiHor = panel.lblDpiHor;
  lblDpiHor2 = panel.lblDpiHor2;
  edtDpiHor = panel.edtDpiHor;
  lblResolution = panel.lblResolution;
  vsbDotsPerInchVer = panel.vsbDotsPerInchVer;
  lblDpiVer = panel.lblDpiVer;
  lblDpiVer2 = panel.lblDpiVer2;
  edtDpiVer = panel.edtDpiVer;
  btnTestPrint = PlaceButton(this, "btnTestPrint", 288, 248, 90, 41, "&Testprint...",
                             "Print a square to check dpi of printer", 0);
  btnMainMenu1 =
      PlaceButton(this, "btnMainMenu1", 288, 304, 90, 41, "&Main Menu", "Return to main menu", 1);

  hsbDotsPerInchHor->OnChange = Handler(this, &TfrmCalibrate::hsbDotsPerInchHorChange);
  vsbDotsPerInchVer->OnChange = Handler(this, &TfrmCalibrate::vsbDotsPerInchVerChange);
  btnTestPrint->OnClick = Handler(this, &TfrmCalibrate::btnTestPrintClick);
  btnMainMenu1->OnClick = Handler(this, &TfrmCalibrate::btnMainMenu1Click);
  // Closed by the window system anyway: go back to the menu, as the button does.
  OnClose = Handler(this, &TfrmCalibrate::btnMainMenu1Click);
}

void TfrmCalibrate::hsbDotsPerInchHorChange(TObject*) {
  edtDpiHor->SetText(TenthsToText(hsbDotsPerInchHor->Position()));
}

void TfrmCalibrate::vsbDotsPerInchVerChange(TObject*) {
  edtDpiVer->SetText(TenthsToText(vsbDotsPerInchVer->Position()));
}

void TfrmCalibrate::btnMainMenu1Click(TObject*) {
  frmAltitude->vsbDotsPerInchVer->SetPosition(vsbDotsPerInchVer->Position());
  frmAzimuth->vsbDotsPerInchVer->SetPosition(vsbDotsPerInchVer->Position());
  frmAltitude->hsbDotsPerInchHor->SetPosition(hsbDotsPerInchHor->Position());
  frmAzimuth->hsbDotsPerInchHor->SetPosition(hsbDotsPerInchHor->Position());
  SetVisible(false);
  frmMain->SetVisible(true);
}

void TfrmCalibrate::btnTestPrintClick(TObject*) {
  RunPrintCommand([this](int copies, bool) {
    for (int copy = 0; copy < copies && !Application->Terminated(); ++copy) {
      PrintTestSquare();
    }
  });
}
