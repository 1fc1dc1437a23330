/*
 * Builds the azimuth window and turns its buttons into the inputs for a 90 degree protractor. The
 * constructor places the controls and then wires them; a click on Print goes through
 * RunPrintCommand, which passes the copies and collation on to PrintSheetCopies. All three print
 * methods read the settings through a temporary TAzimuthInputs over the live window, so nothing is
 * stored between calls.
 */
#include "DAzimuth.h"

#include "Layout.h"
#include "PrintCommand.h"
#include "ProtractorSheet.h"
#include "SheetCopies.h"
#include "ToolWindowInputs.h"

// Null until the window is made. ReturnToMainMenu in any tool window goes through this pointer, so
// the window must exist by then.
TfrmAzimuth* frmAzimuth = nullptr;

namespace {

// The rays' line thickness as the window's buttons hold it.
class TAzimuthInputs : public TToolWindowInputs {
 public:
  // The window goes in twice, as its ResolutionPanel base and as itself. Both are kept by
  // reference, so this object must not outlive the window.
  explicit TAzimuthInputs(const TfrmAzimuth& window) : TToolWindowInputs(window), window_(window) {}
  TLineChoice Lines() const override {
    // RadioButton3 is not asked: with neither of these two checked, the answer is Graded.
    return CheckedLines(*window_.RadioButton1, *window_.RadioButton2);
  }

 private:
  const TfrmAzimuth& window_;
};

}  // namespace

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

  // The resolution panel ends at 8 + 265 = 273, so 280 leaves a gap of 7.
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

  // To a screen reader, the group is named by its title.
  pnlLineThickness->SetAccessibleName("Line thickness");

  btnPrint = PlaceButton(this, "btnPrint", 392, 196, 89, 41, "&Print...",
                         "Print a 90 degree protractor", 0);
  btnMainMenu =
      PlaceButton(this, "btnMainMenu", 392, 252, 89, 41, "&Main Menu", "Return to main menu", 1);

  // Must follow the placing, because it dereferences both bars and the button.
  WireToolWindow(this, btnMainMenu, &TfrmAzimuth::btnMainMenuClick);
  btnPrint->OnClick = Handler(this, &TfrmAzimuth::btnPrintClick);
}

void TfrmAzimuth::btnPrintClick(TObject*) {
  // Capturing this is enough, since the callback runs before RunPrintCommand returns, or not at
  // all if the dialog is cancelled.
  RunPrintCommand([this](int copies, bool collate) {
    PrintSheetCopies(TSheet::Protractor, *Printer(), TAzimuthInputs(*this), copies, collate);
  });
}

void TfrmAzimuth::PrintProtractor(int SheetCopies, bool FirstSheet) {
  PrintProtractorSheets(*Printer(), TAzimuthInputs(*this), SheetCopies, FirstSheet);
}

void TfrmAzimuth::SetProtractorPenWidth(int Degree, int Thin, int Medium, int Thick) {
  // The buttons are read again for each ray, so a changed choice takes effect at the next call.
  Printer()->Canvas()->Pen()->SetWidth(
      ProtractorPenWidth(TAzimuthInputs(*this).Lines(), Degree, Thin, Medium, Thick));
}
