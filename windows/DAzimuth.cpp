#include "DAzimuth.h"

#include "Application.h"
#include "Layout.h"
#include "PrintCommand.h"

TfrmAzimuth* frmAzimuth = nullptr;

TfrmAzimuth::TfrmAzimuth() : TForm("frmAzimuth") {
  SetCaption("Azimuth");
  SetBorderIcons(biMinimize | biMaximize);
  SetFormBounds(35, 109, 495, 330);
  SetFont(kWindowFont);
  SetIcon("MAINICON");

  lblAziDesc = PlaceLabel(
      this, "lblAziDesc", 8, 8, 353, 13,
      "This prints a large 90 degree protractor, to help in making an azimuth circle.", kGrayText);
  PlaceResolutionPanel(this, 8, 29);

  pnlLineThickness = PlacePanel(this, "pnlLineThickness", 280, 29, 105, 265, 3);
  pnlLineThickness->SetCaption(" ");
  Label1 = PlaceLabel(pnlLineThickness, "Label1", 24, 16, 41, 16, "Line", kGrayTitle);
  Label2 = PlaceLabel(pnlLineThickness, "Label2", 24, 32, 56, 16, "thickness", kGrayTitle);
  RadioButton1 = PlaceRadioButton(pnlLineThickness, "RadioButton1", 24, 56, 49, 17, "All thin",
                                  "Print all lines thin", 0, false);
  RadioButton2 = PlaceRadioButton(pnlLineThickness, "RadioButton2", 24, 80, 57, 17, "All thick",
                                  "Print all lines thick", 1, false);
  RadioButton3 =
      PlaceRadioButton(pnlLineThickness, "RadioButton3", 24, 104, 65, 17, "Graded",
                       "Most lines thin, but thicker lines every 5 and 10 degrees", 2, true);

  btnPrint = PlaceButton(this, "btnPrint", 392, 196, 89, 41, "&Print...",
                         "Print a 90 degree protractor", 0);
  btnMainMenu =
      PlaceButton(this, "btnMainMenu", 392, 252, 89, 41, "&Main Menu", "Return to main menu", 1);

  WireToolWindow(this, btnMainMenu, &TfrmAzimuth::btnMainMenuClick);
  btnPrint->OnClick = Handler(this, &TfrmAzimuth::btnPrintClick);
}

void TfrmAzimuth::btnPrintClick(TObject*) {
  RunPrintCommand([this](int copies, bool collate) {
    // Collated: one job per set. Otherwise one job with every sheet repeated before the next.
    const int jobs = collate ? copies : 1;
    const int repeats = collate ? 1 : copies;
    for (int job = 0; job < jobs && !Application->Terminated(); ++job) {
      PrintProtractor(repeats, true);
      Application->ProcessMessages();
    }
  });
}
