#pragma once
// The calibration window: the resolution pair and the test print of a 100 mm square.

#include "Controls.h"
#include "Forms.h"
#include "ResolutionPanel.h"

// The resolution panel's ten controls are fields of the window.
class TfrmCalibrate : public TForm, public ResolutionPanel {
 public:
  TfrmCalibrate();

  TLabel* lblCalDesc1;
  TLabel* lblCalDesc2;
  TLabel* lblCalDesc3;
  TButton* btnTestPrint;
  TButton* btnMainMenu1;

  void hsbDotsPerInchHorChange(TObject*) { ShowDotsPerInchHor(); }
  void vsbDotsPerInchVerChange(TObject*) { ShowDotsPerInchVer(); }
  void btnMainMenu1Click(TObject*) { ReturnToMainMenu(*this); }
  void btnTestPrintClick(TObject* Sender);

  // Prints the calibration sheet as one job, from this window's settings.
  void PrintTestSquare();
};

extern TfrmCalibrate* frmCalibrate;
