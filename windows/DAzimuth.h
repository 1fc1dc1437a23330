#pragma once
// The azimuth window: resolution pair and the line thickness of the protractor's rays.

#include "Controls.h"
#include "Forms.h"

class TfrmAzimuth : public TForm {
 public:
  TfrmAzimuth();

  TLabel* lblAziDesc;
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
  TPanel* pnlLineThickness;
  TLabel* Label1;
  TLabel* Label2;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TButton* btnPrint;
  TButton* btnMainMenu;

  void hsbDotsPerInchHorChange(TObject* Sender);
  void vsbDotsPerInchVerChange(TObject* Sender);
  void btnMainMenuClick(TObject* Sender);
  void btnPrintClick(TObject* Sender);

  // Defined with the sheets: the four protractor sheets as one job, and one ray's weight.
  void PrintProtractor(int SheetCopies, bool FirstSheet);
  void SetProtractorPenWidth(int Degree, int Thin, int Medium, int Thick);
};

extern TfrmAzimuth* frmAzimuth;
