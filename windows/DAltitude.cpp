/*
 * Lays out the window for printing altitude strips and passes its choices to the sheet code. The
 * controls are the only store of the settings: TAltitudeInputs reads them whenever the sheet code
 * asks, so nothing has to be copied or kept in step. Moving a bar rewrites the value beside it,
 * and the length also decides whether thick lines are offered. Printing builds an inputs object on
 * the spot and draws on the shared Printer().
 */
#include "DAltitude.h"

#include "AltitudeSheet.h"
#include "Layout.h"
#include "PrintCommand.h"
#include "SettingRanges.h"
#include "SheetCopies.h"
#include "TenthsToText.h"
#include "ToolWindowInputs.h"

TfrmAltitude* frmAltitude = nullptr;

namespace {

// The strip's size, line weights and numbers as the window's controls hold them.
class TAltitudeInputs : public TToolWindowInputs {
 public:
  // Only a reference to the window is kept, so an inputs object must not outlive it.
  explicit TAltitudeInputs(const TfrmAltitude& window)
      : TToolWindowInputs(window), window_(window) {}
  // Bar positions are tenths of a millimetre: 100 is a strip 10.0 mm wide.
  int StripWidth() const override { return window_.hsbWidth->Position(); }
  int StripLength() const override { return window_.vsbLength->Position(); }
  TLineChoice Lines() const override {
    // The graded button is not passed; that choice has to follow from neither of these two being
    // checked.
    return CheckedLines(*window_.RadioButton1, *window_.RadioButton2);
  }
  bool Numbers() const override { return window_.RadioButton4->Checked(); }

 private:
  const TfrmAltitude& window_;
};

}  // namespace

TfrmAltitude::TfrmAltitude() : TForm("frmAltitude") {
  SetCaption("Altitude");
  SetBorderIcons(biMinimize | biMaximize);
  SetFormBounds(34, 111, 647, 333);
  SetFont(kWindowFont);
  SetIcon("ALTICON");

  lblAltitude = PlaceLabel(this, "lblAltitude", 64, 8, 243, 13,
                           "This prints four linear strips, graduated from 0 to 90. ", kGrayText);
  PlaceResolutionPanel(this, 8, 32);

  Panel1 = PlacePanel(this, "Panel1", 280, 32, 145, 265, 3);
  // Positions of controls in a panel count from the panel's corner, not the window's.
  hsbWidth = PlaceScrollBar(Panel1, "hsbWidth", sbHorizontal, 48, 18, 81, 16, kStripWidthRange,
                            "Move slider to set the width of the strip", 0);
  lblWidth1 = PlaceLabel(Panel1, "lblWidth1", 52, 40, 31, 13, "Width,");
  lblWidth2 = PlaceLabel(Panel1, "lblWidth2", 64, 52, 16, 13, "mm");
  // The bar's handler is not connected yet, so this first text is written by hand and has to match
  // the position at which kStripWidthRange starts the bar. The same holds for edtLength and
  // kStripLengthRange.
  edtWidth = PlaceEdit(Panel1, "edtWidth", 88, 42, 41, 21, "10.0", 2);
  lblStrip1 = PlaceLabel(Panel1, "lblStrip1", 64, 120, 40, 16, "Size of", kGrayTitle);
  lblStrip2 = PlaceLabel(Panel1, "lblStrip2", 72, 136, 27, 16, "Strip", kGrayTitle);
  vsbLength = PlaceScrollBar(Panel1, "vsbLength", sbVertical, 16, 48, 16, 201, kStripLengthRange,
                             "Move the slider to set the length of the strip", 1);
  lblLength1 = PlaceLabel(Panel1, "lblLength1", 40, 200, 36, 13, "Length,");
  lblLength2 = PlaceLabel(Panel1, "lblLength2", 40, 212, 16, 13, "mm");
  edtLength = PlaceEdit(Panel1, "edtLength", 40, 228, 41, 21, "171.0", 3);

  Panel2 = PlacePanel(this, "Panel2", 432, 32, 105, 161, 4);
  Label1 = PlaceLabel(Panel2, "Label1", 24, 24, 25, 16, "Line", kGrayTitle);
  Label2 = PlaceLabel(Panel2, "Label2", 24, 40, 62, 16, "Thickness", kGrayTitle);
  RadioButton1 = PlaceRadioButton(Panel2, "RadioButton1", 24, 64, 65, 17, "All thin",
                                  "Print all lines thin", 0, false);
  RadioButton2 = PlaceRadioButton(Panel2, "RadioButton2", 24, 88, 65, 17, "All thick",
                                  "Print all lines thick", 1, false);
  // The button checked at the start, and the one vsbLengthChange falls back to when the strip gets
  // too short for thick lines.
  RadioButton3 =
      PlaceRadioButton(Panel2, "RadioButton3", 24, 112, 65, 17, "Graded",
                       "Most lines thin, but thicker lines every 5 and 10 degrees", 2, true);

  Panel3 = PlacePanel(this, "Panel3", 432, 200, 105, 97, 5);
  Label3 = PlaceLabel(Panel3, "Label3", 24, 16, 57, 16, "Annotate", kGrayTitle);
  RadioButton4 = PlaceRadioButton(Panel3, "RadioButton4", 24, 40, 65, 17, "Yes",
                                  "Add degree numbers", 0, true);
  RadioButton5 = PlaceRadioButton(Panel3, "RadioButton5", 24, 64, 65, 17, "No",
                                  "Omit degree numbers", 1, false);

  // To a screen reader, the groups, each bar and its value are named by the labels beside them.
  Panel1->SetAccessibleName("Size of Strip");
  Panel2->SetAccessibleName("Line Thickness");
  Panel3->SetAccessibleName("Annotate");
  hsbWidth->SetAccessibleName("Width, mm");
  edtWidth->SetAccessibleName("Width, mm");
  vsbLength->SetAccessibleName("Length, mm");
  edtLength->SetAccessibleName("Length, mm");

  btnPrint =
      PlaceButton(this, "btnPrint", 544, 200, 89, 41, "&Print...", "Print altitude strips", 0);
  btnMainMenu =
      PlaceButton(this, "btnMainMenu", 544, 256, 91, 41, "&Main Menu", "Return to main menu", 1);

  WireToolWindow(this, btnMainMenu, &TfrmAltitude::btnMainMenuClick);
  // The bars are connected last because their handlers use the edit boxes and radio buttons, which
  // must exist by then.
  hsbWidth->OnChange = Handler(this, &TfrmAltitude::hsbWidthChange);
  vsbLength->OnChange = Handler(this, &TfrmAltitude::vsbLengthChange);
  btnPrint->OnClick = Handler(this, &TfrmAltitude::btnPrintClick);
}

// The value goes one way, from bar to text; printing reads the bar and never the edit box.
void TfrmAltitude::hsbWidthChange(TObject*) {
  edtWidth->SetText(TenthsToText(hsbWidth->Position()));
}

void TfrmAltitude::vsbLengthChange(TObject*) {
  edtLength->SetText(TenthsToText(vsbLength->Position()));
  // "All thick" is offered only for strips of 120.0 mm and longer.
  if (vsbLength->Position() < kShortestThickStrip && RadioButton2->Checked()) {
    // Moves the choice to graded before the thick button is hidden; otherwise a hidden button
    // would stay checked and still set the line weight. At position 1199, 119.9 mm, this applies;
    // at 1200 it does not. Lengthening the strip again shows the button but does not bring the old
    // choice back.
    RadioButton3->SetChecked(true);
  }
  RadioButton2->SetVisible(false);
  if (vsbLength->Position() >= kShortestThickStrip) {
    RadioButton2->SetVisible(true);
  }
}

void TfrmAltitude::btnPrintClick(TObject*) {
  // Copies are separate jobs; collation does not apply to a one-page sheet.
  RunPrintCommand([this](int copies, bool collate) {
    // The inputs are built inside the callback, so they read the controls when it runs; the
    // temporary lasts until the call returns.
    PrintSheetCopies(TSheet::Altitude, *Printer(), TAltitudeInputs(*this), copies, collate);
  });
}

// Draws one sheet straight to the printer, without the print command or its copies.
void TfrmAltitude::PrintAltitudeStrips() {
  PrintAltitudeSheet(*Printer(), TAltitudeInputs(*this));
}

// Sets the printer's pen for the graduation at Degree from the three widths given. The line and
// number choices are read afresh at each call, so a changed button takes effect from the next one.
void TfrmAltitude::SetStripPenWidth(int Degree, int Thin, int Medium, int Thick) {
  const TAltitudeInputs inputs(*this);
  Printer()->Canvas()->Pen()->SetWidth(
      AltitudePenWidth(inputs.Lines(), inputs.Numbers(), Degree, Thin, Medium, Thick));
}
