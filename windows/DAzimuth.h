#pragma once
// The azimuth window: resolution pair and the line thickness of the protractor's rays.

#include "Controls.h"
#include "Forms.h"
#include "ResolutionPanel.h"

// The resolution panel's ten controls are fields of the window.
class TfrmAzimuth : public TForm, public ResolutionPanel {
 public:
  TfrmAzimuth();

  TLabel* lblAziDesc;
  TPanel* pnlLineThickness;
  TLabel* Label1;
  TLabel* Label2;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TButton* btnPrint;
  TButton* btnMainMenu;

  void hsbDotsPerInchHorChange(TObject*) { ShowDotsPerInchHor(); }
  void vsbDotsPerInchVerChange(TObject*) { ShowDotsPerInchVer(); }
  void btnMainMenuClick(TObject*) { ReturnToMainMenu(*this); }
  void btnPrintClick(TObject* Sender);

  // The four protractor sheets as one job, and one ray's weight, from this window's settings.
  void PrintProtractor(int SheetCopies, bool FirstSheet);
  void SetProtractorPenWidth(int Degree, int Thin, int Medium, int Thick);
};

extern TfrmAzimuth* frmAzimuth;
