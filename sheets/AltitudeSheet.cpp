/*
 * Prints four graduated strips as one job. PrintAltitudeSheet measures once, draws the strip
 * frames, then works through the degrees from the top down, adding turned numbers at the tens when
 * asked. Messages are handled before each degree, so a changed line or number choice takes effect
 * from the next graduation on.
 */
#include "AltitudeSheet.h"

#include "AltitudeGeometry.h"
#include "FontAngle.h"
#include "FontHandles.h"

void PrintAltitudeSheet(TPrinter& printer, const TSheetInputs& inputs) {
  printer.SetTitle(kAltitudeTitle);
  printer.BeginDoc();
  // Fixed before the loop first handles messages, so a later change of resolution or size cannot
  // distort a half-drawn sheet.
  const AltitudeSizes sizes = MeasureAltitudeStrips(
      inputs.DotsPerInchHor(), inputs.DotsPerInchVer(), inputs.StripWidth(), inputs.StripLength());
  TCanvas* canvas = printer.Canvas();
  canvas->Font()->SetHeight(sizes.LabelHeight);
  canvas->Pen()->SetWidth(1);
  const int bottom = StripBottom(sizes);
  for (int k = 1; k <= kAltitudeStrips; ++k) {
    // Neighbouring strips take their shared edge from the same StripEdgeX value, so rounding opens
    // no gap between them.
    canvas->Rectangle(StripEdgeX(sizes, k - 1), kAltitudeMargin, StripEdgeX(sizes, k), bottom);
  }
  canvas->Font()->SetName("Times New Roman");
  const int right = StripEdgeX(sizes, kAltitudeStrips);
  for (int degree = 0; degree <= kAltitudeLastDegree; ++degree) {
    inputs.ProcessMessages();
    // The numbers are drawn over the lines and must leave them visible.
    SetBkMode(canvas->Handle(), TRANSPARENT);
    canvas->Pen()->SetWidth(AltitudePenWidth(inputs.Lines(), inputs.Numbers(), degree, sizes.Thin,
                                             sizes.Medium, sizes.Thick));
    const int y = GraduationY(sizes, degree);
    canvas->MoveTo(kAltitudeMargin, y);
    canvas->LineTo(right, y);
    if (degree % 10 == 0 && inputs.Numbers()) {
      const std::string text = DegreeText(degree);
      for (const DegreeLabel& label : DegreeLabels(sizes, degree)) {
        // The font keeps its last angle, so each copy sets its own, upright ones included: the
        // 1800 that ends one ten would otherwise carry over to the next.
        SetFontAngle(canvas, label.Angle);
        canvas->TextOut(label.X, label.Y, text);
      }
    }
  }
  printer.EndDoc();
}

// Degree 10 is graded thick without numbers but medium with them, as it also divides by 5; 15 is
// medium and 7 thin. ChosenLineWidth settles the final width from this and the thick weight.
int AltitudePenWidth(TLineChoice lines, bool numbers, int degree, int thin, int medium, int thick) {
  // Without numbers the tens stand out by weight alone.
  const int graded = degree % 10 == 0 && !numbers ? thick : degree % 5 == 0 ? medium : thin;
  return ChosenLineWidth(lines, thick, graded);
}
