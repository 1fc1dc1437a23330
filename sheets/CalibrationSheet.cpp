/*
 * Prints a square with four lines of instructions inside it, so that measuring the square on paper
 * checks the resolution settings. The square and the text spacing both follow the resolution in
 * dots per inch.
 */
#include "CalibrationSheet.h"

#include "Real.h"

// A division by 25.4 is a multiplication by the nearest extended value of 1/25.4 = 5/127.

void PrintCalibrationSheet(TPrinter& printer, const TSheetInputs& inputs) {
  static const char* const kLines[] = {
      "This should be a 100mm x 100mm square.",
      "If not, adjust your horizontal and / or",
      "vertical resolution setting(s), and",
      "make another test print to confirm.",
  };
  printer.SetTitle(kCalibrationTitle);
  printer.BeginDoc();
  inputs.ProcessMessages();
  const Real H = inputs.DotsPerInchHor() * 0.1L;
  const Real V = inputs.DotsPerInchVer() * 0.1L;
  // The settings are in tenths: 3000 gives H = 300, and 300 * 100 * 5 / 127 is about 1181.1 dots.
  // Rounding waits until the margin is added, which puts the right edge at 1381.
  const Real SideX = H * 100 * (5.0L / 127);
  const Real SideY = V * 100 * (5.0L / 127);
  TCanvas* canvas = printer.Canvas();
  canvas->Pen()->SetWidth(1);
  canvas->Rectangle(200, 200, Round(200 + SideX), Round(200 + SideY));
  canvas->Font()->SetName("Times New Roman");
  // Text follows the vertical resolution: at V = 300 it is 60 dots high and the lines start at
  // 250, 325, 400 and 475.
  canvas->Font()->SetHeight(Round(0.2L * V));
  const int LineStep = Round(0.25L * V);
  for (int j = 0; j < 4; ++j) {
    canvas->TextOut(250, 250 + j * LineStep, kLines[j]);
  }
  printer.EndDoc();
}
