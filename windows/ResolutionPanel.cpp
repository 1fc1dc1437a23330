#include "ResolutionPanel.h"

#include "Layout.h"

ResolutionPanel MakeResolutionPanel(TWinControl* window, int left, int top) {
  ResolutionPanel p{};
  p.pnlCalibrate = PlacePanel(window, "pnlCalibrate", left, top, 265, 265, 2);
  p.pnlCalibrate->SetFont(kBlackText);
  TPanel* panel = p.pnlCalibrate;
  p.hsbDotsPerInchHor =
      PlaceScrollBar(panel, "hsbDotsPerInchHor", sbHorizontal, 40, 17, 201, 16, 2000, 32000, 3607,
                     "Move slider to match printer's horizontal resolution", 3);
  p.lblDpiHor = PlaceLabel(panel, "lblDpiHor", 128, 40, 63, 13, "Dots-per-inch", kBlackText);
  p.lblDpiHor2 = PlaceLabel(panel, "lblDpiHor2", 136, 56, 52, 13, "horizontally", kBlackText);
  p.edtDpiHor = PlaceEdit(panel, "edtDpiHor", 200, 40, 41, 21, "360.7", 1);
  p.lblResolution =
      PlaceLabel(panel, "lblResolution", 88, 120, 115, 16, "Printer's Resolution", kGrayTitle);
  p.vsbDotsPerInchVer =
      PlaceScrollBar(panel, "vsbDotsPerInchVer", sbVertical, 17, 48, 16, 201, 2000, 32000, 3615,
                     "Move slider to match printer's vertical resolution", 2);
  p.lblDpiVer = PlaceLabel(panel, "lblDpiVer", 40, 192, 63, 13, "Dots-per-inch", kBlackText);
  p.lblDpiVer2 = PlaceLabel(panel, "lblDpiVer2", 48, 208, 41, 13, "vertically", kBlackText);
  p.edtDpiVer = PlaceEdit(panel, "edtDpiVer", 40, 228, 41, 21, "361.5", 0);
  return p;
}
