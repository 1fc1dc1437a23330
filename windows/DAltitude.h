#pragma once
// The altitude window: resolution pair, strip size, line thickness, annotation.

#include "Controls.h"
#include "Forms.h"
#include "ResolutionPanel.h"

// The resolution panel's ten controls are fields of the window.
class TfrmAltitude : public TForm, public ResolutionPanel {
 public:
  TfrmAltitude();

  TLabel* lblAltitude;
  TPanel* Panel1;
  TScrollBar* hsbWidth;
  TLabel* lblWidth1;
  TLabel* lblWidth2;
  TEdit* edtWidth;
  TLabel* lblStrip1;
  TLabel* lblStrip2;
  TScrollBar* vsbLength;
  TLabel* lblLength1;
  TLabel* lblLength2;
  TEdit* edtLength;
  TPanel* Panel2;
  TLabel* Label1;
  TLabel* Label2;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TPanel* Panel3;
  TLabel* Label3;
  TRadioButton* RadioButton4;
  TRadioButton* RadioButton5;
  TButton* btnPrint;
  TButton* btnMainMenu;

  void hsbDotsPerInchHorChange(TObject*) { ShowDotsPerInchHor(); }
  void vsbDotsPerInchVerChange(TObject*) { ShowDotsPerInchVer(); }
  void hsbWidthChange(TObject* Sender);
  void vsbLengthChange(TObject* Sender);
  void btnMainMenuClick(TObject*) { ReturnToMainMenu(*this); }
  void btnPrintClick(TObject* Sender);

  // One sheet of four strips as one job, and one graduation's weight, from this window's
  // settings.
  void PrintAltitudeStrips();
  void SetStripPenWidth(int Degree, int Thin, int Medium, int Thick);
};

extern TfrmAltitude* frmAltitude;
