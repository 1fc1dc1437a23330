#include "AltitudeGeometry.h"
#include "Application.h"
#include "DAltitude.h"
#include "FontAngle.h"
#include "FontHandles.h"
#include "Printer.h"

void TfrmAltitude::PrintAltitudeStrips() {
  Printer()->SetTitle("Altitude strip");
  Printer()->BeginDoc();
  // Sizes and resolutions are taken once; the radio buttons are read again as the sheet goes.
  const AltitudeSizes sizes =
      MeasureAltitudeStrips(hsbDotsPerInchHor->Position(), vsbDotsPerInchVer->Position(),
                            hsbWidth->Position(), vsbLength->Position());
  TCanvas* canvas = Printer()->Canvas();
  canvas->Font()->SetHeight(sizes.LabelHeight);
  canvas->Pen()->SetWidth(1);
  const int bottom = StripBottom(sizes);
  for (int k = 1; k <= kAltitudeStrips; ++k) {
    canvas->Rectangle(StripEdgeX(sizes, k - 1), kAltitudeMargin, StripEdgeX(sizes, k), bottom);
  }
  canvas->Font()->SetName("Times New Roman");
  const int right = StripEdgeX(sizes, kAltitudeStrips);
  for (int degree = 0; degree <= kAltitudeLastDegree; ++degree) {
    Application->ProcessMessages();
    // The numbers are drawn over the lines and must leave them visible.
    SetBkMode(canvas->Handle(), TRANSPARENT);
    SetStripPenWidth(degree, sizes.Thin, sizes.Medium, sizes.Thick);
    const int y = GraduationY(sizes, degree);
    canvas->MoveTo(kAltitudeMargin, y);
    canvas->LineTo(right, y);
    if (degree % 10 == 0 && RadioButton4->Checked()) {
      const std::string text = DegreeText(degree);
      for (const DegreeLabel& label : DegreeLabels(sizes, degree)) {
        SetFontAngle(canvas, label.Angle);
        canvas->TextOut(label.X, label.Y, text);
      }
    }
  }
  Printer()->EndDoc();
}

void TfrmAltitude::SetStripPenWidth(int Degree, int Thin, int Medium, int Thick) {
  TPen* pen = Printer()->Canvas()->Pen();
  if (RadioButton1->Checked()) {
    pen->SetWidth(1);  // "All thin" is one dot, whatever the resolution
  } else if (RadioButton2->Checked()) {
    pen->SetWidth(Thick);
  } else if (Degree % 10 == 0 && RadioButton5->Checked()) {
    pen->SetWidth(Thick);  // without numbers the tens stand out by weight alone
  } else if (Degree % 5 == 0) {
    pen->SetWidth(Medium);
  } else {
    pen->SetWidth(Thin);
  }
}
