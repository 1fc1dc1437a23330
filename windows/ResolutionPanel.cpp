/*
 * Builds the resolution controls shared by the three tool windows and keeps their values in step.
 * A moved bar has its position written as text into its edit box. On the way back to the menu, the
 * window being left copies its two positions to the other two, so the last window left decides the
 * pair for all.
 */
#include "ResolutionPanel.h"

#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Layout.h"
#include "SettingRanges.h"
#include "TenthsToText.h"

// Must run before the other methods and before WireToolWindow, since the control pointers are null
// until then.
void ResolutionPanel::PlaceResolutionPanel(TWinControl* window, int left, int top) {
  pnlCalibrate = PlacePanel(window, "pnlCalibrate", left, top, 265, 265, 2);
  pnlCalibrate->SetFont(kBlackText);
  TPanel* panel = pnlCalibrate;
  hsbDotsPerInchHor = PlaceScrollBar(panel, "hsbDotsPerInchHor", sbHorizontal, 40, 17, 201, 16,
                                     kDotsPerInchHorRange,
                                     "Move slider to match printer's horizontal resolution", 3);
  lblDpiHor = PlaceLabel(panel, "lblDpiHor", 128, 40, 63, 13, "Dots-per-inch", kBlackText);
  lblDpiHor2 = PlaceLabel(panel, "lblDpiHor2", 136, 56, 52, 13, "horizontally", kBlackText);
  // A fixed text, not taken from kDotsPerInchHorRange: if the start of that range changes, change
  // this with it.
  edtDpiHor = PlaceEdit(panel, "edtDpiHor", 200, 40, 41, 21, "360.7", 1);
  lblResolution =
      PlaceLabel(panel, "lblResolution", 88, 120, 115, 16, "Printer's Resolution", kGrayTitle);
  // Tab order 2 against the horizontal bar's 3, so Tab reaches this bar first; 0 and 1 belong to
  // the disabled edits, which it skips.
  vsbDotsPerInchVer =
      PlaceScrollBar(panel, "vsbDotsPerInchVer", sbVertical, 17, 48, 16, 201, kDotsPerInchVerRange,
                     "Move slider to match printer's vertical resolution", 2);
  lblDpiVer = PlaceLabel(panel, "lblDpiVer", 40, 192, 63, 13, "Dots-per-inch", kBlackText);
  lblDpiVer2 = PlaceLabel(panel, "lblDpiVer2", 48, 208, 41, 13, "vertically", kBlackText);
  edtDpiVer = PlaceEdit(panel, "edtDpiVer", 40, 228, 41, 21, "361.5", 0);
  // To a screen reader, the group, each bar and its value are named by the labels beside them.
  pnlCalibrate->SetAccessibleName("Printer's Resolution");
  hsbDotsPerInchHor->SetAccessibleName("Dots-per-inch horizontally");
  edtDpiHor->SetAccessibleName("Dots-per-inch horizontally");
  vsbDotsPerInchVer->SetAccessibleName("Dots-per-inch vertically");
  edtDpiVer->SetAccessibleName("Dots-per-inch vertically");
}

void ResolutionPanel::ShowDotsPerInchHor() const {
  // A position of 3607 becomes "360.7".
  edtDpiHor->SetText(TenthsToText(hsbDotsPerInchHor->Position()));
}

void ResolutionPanel::ShowDotsPerInchVer() const {
  edtDpiVer->SetText(TenthsToText(vsbDotsPerInchVer->Position()));
}

// The caller passes its own window as the argument, because this struct is not a TForm and cannot
// hide itself.
void ResolutionPanel::ReturnToMainMenu(TForm& window) const {
  // Storing base pointers makes the comparison with this valid, as both then point to the
  // ResolutionPanel part. All three windows must exist, since a null entry would be dereferenced.
  const ResolutionPanel* const tools[] = {frmCalibrate, frmAltitude, frmAzimuth};
  for (const ResolutionPanel* other : tools) {
    if (other != this) {
      other->vsbDotsPerInchVer->SetPosition(vsbDotsPerInchVer->Position());
    }
  }
  for (const ResolutionPanel* other : tools) {
    if (other != this) {
      other->hsbDotsPerInchHor->SetPosition(hsbDotsPerInchHor->Position());
    }
  }
  window.SetVisible(false);
  frmMain->SetVisible(true);
}
