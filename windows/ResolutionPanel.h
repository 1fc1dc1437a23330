#pragma once
// The "Printer's Resolution" panel that each tool window carries.

#include "Controls.h"

struct ResolutionPanel {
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
};

// Builds the panel at its place in the window, with its design values; wires nothing.
ResolutionPanel MakeResolutionPanel(TWinControl* window, int left, int top);
