#include "Application.h"
#include "BuildSettings.h"
#include "DAzimuth.h"
#include "Printer.h"
#include "ProtractorGeometry.h"

namespace {

// The credit lines are placed in plain dots, like the frame's corner.
constexpr int kCreditX = 250;
constexpr int kCreditTop = 250;

void DrawSheet(TfrmAzimuth& form, ProtractorJob& job, int sheet, bool& firstSheet) {
  const ProtractorSizes& sizes = job.Sizes();
  TCanvas* canvas = Printer()->Canvas();
  if (sheet == 1 && firstSheet) {
    firstSheet = false;  // the page that starting the job opened
  } else {
    Printer()->NewPage();
  }
  canvas->Pen()->SetWidth(1);
  canvas->Rectangle(kProtractorFrameOffset, kProtractorFrameOffset, sizes.Right, sizes.Bottom);
  if (sheet == 1) {
    // Before the rays, so that a ray crossing the credits is drawn over them.
    canvas->Font()->SetName("Times New Roman");
    canvas->Font()->SetHeight(sizes.FontHeight);
    canvas->TextOut(kCreditX, kCreditTop + sizes.LinePitch, kMakerName);
    canvas->TextOut(kCreditX, kCreditTop + 2 * sizes.LinePitch, kMakerWebAddress);
  }
  for (ProtractorRays ray(job, sheet); ray.Next();) {
    Application->ProcessMessages();
    const DotPoint start = ray.Start();
    canvas->MoveTo(start.X, start.Y);
    const DotPoint end = ray.End();
    // Read for every ray: the choice may change while the job is drawn.
    form.SetProtractorPenWidth(ray.Degree(), sizes.Thin, sizes.Medium, sizes.Thick);
    canvas->LineTo(end.X, end.Y);
  }
}

}  // namespace

void TfrmAzimuth::PrintProtractor(int SheetCopies, bool FirstSheet) {
  Printer()->SetTitle("Template for Azimuth Circle");
  Printer()->BeginDoc();
  ProtractorJob job(MeasureProtractor(edtDpiHor->Text(), edtDpiVer->Text()));
  for (int sheet = 1; sheet <= kProtractorSheets; ++sheet) {
    for (int copy = 0; copy < SheetCopies; ++copy) {
      DrawSheet(*this, job, sheet, FirstSheet);
    }
  }
  Printer()->EndDoc();
}

void TfrmAzimuth::SetProtractorPenWidth(int Degree, int Thin, int Medium, int Thick) {
  int width = 1;  // "All thin" is one dot, whatever Thin is
  if (RadioButton1->Checked()) {
    width = 1;
  } else if (RadioButton2->Checked()) {
    width = Thick;
  } else {
    width = Thin;
    if (Degree % 5 == 0) {
      width = Medium;
    }
    if (Degree % 10 == 0) {
      width = Thick;
    }
  }
  Printer()->Canvas()->Pen()->SetWidth(width);
}
