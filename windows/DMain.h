#pragma once
// The main menu: opens the three tool windows and holds the one print dialog.

#include <memory>

#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"

class TfrmMain : public TForm {
 public:
  TfrmMain();

  TButton* btnCalibrate;
  TButton* btnAltitude;
  TButton* btnAzimuth;
  TButton* btnExit;
  TLabel* lblDescription;
  TLabel* lblAuthor;
  TLabel* lblVersion;
  TPrintDialog* PrintDialog;

  void btnExitClick(TObject* Sender);
  void btnCalibrateClick(TObject* Sender);
  void btnAzimuthClick(TObject* Sender);
  void btnAltitudeClick(TObject* Sender);

 private:
  std::unique_ptr<TPrintDialog> printDialog_;
};

extern TfrmMain* frmMain;
