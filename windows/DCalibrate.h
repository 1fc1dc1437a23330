#pragma once
// The calibration window: the resolution pair and the test print of a 100 mm square.

#include "Controls.h"
#include "Forms.h"

class TfrmCalibrate : public TForm {
 public:
  TfrmCalibrate();

  TLabel* lblCalDesc1;
  TLabel* lblCalDesc2;
  TLabel* lblCalDesc3;
  TPanel* pnlCalibrate;
  TScrollBar* hsbDotsPerInchHor;
  TLabel* lblDpiHor;
  TLabel* lblDpiHor2;
  TEdit* edtDpiHor;
  TLabel* lblResolution;
  TScrollBar* vsbDotsPerInchVer;
  TLabel* lblDpiVer;
  TLabel* lblDpiVer2;
  TEdit* edtDpiVer;
  TButton* btnTestPrint;
  TButton* btnMainMenu1;

  void hsbDotsPerInchHorChange(TObject* Sender);
  void vsbDotsPerInchVerChange(TObject* Sender);
  void btnMainMenu1Click(TObject* Sender);
  void btnTestPrintClick(TObject* Sender);

  // Prints the calibration sheet as one job (defined with the sheets).
  void PrintTestSquare();
};

extern TfrmCalibrate* frmCalibrate;
