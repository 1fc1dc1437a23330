#include "ProtractorSheet.h"

#include "BuildSettings.h"
#include "ProtractorGeometry.h"

namespace {

// The credit lines are placed in plain dots, like the frame's corner.
constexpr int kCreditX = 250;
constexpr int kCreditTop = 250;

void DrawSheet(TPrinter& printer, const TSheetInputs& inputs, ProtractorJob& job, int sheet,
               bool& firstSheet) {
  const ProtractorSizes& sizes = job.Sizes();
  TCanvas* canvas = printer.Canvas();
  if (sheet == 1 && firstSheet) {
    firstSheet = false;  // the page that starting the job opened
  } else {
    printer.NewPage();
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
    inputs.ProcessMessages();
    const DotPoint start = ray.Start();
    canvas->MoveTo(start.X, start.Y);
    const DotPoint end = ray.End();
    // Read for every ray: the choice may change while the job is drawn.
    canvas->Pen()->SetWidth(
        ProtractorPenWidth(inputs.Lines(), ray.Degree(), sizes.Thin, sizes.Medium, sizes.Thick));
    canvas->LineTo(end.X, end.Y);
  }
}

}  // namespace

void PrintProtractorSheets(TPrinter& printer, const TSheetInputs& inputs, int sheetCopies,
                           bool firstSheet) {
  printer.SetTitle(kProtractorTitle);
  printer.BeginDoc();
  ProtractorJob job(MeasureProtractor(inputs.DotsPerInchHorText(), inputs.DotsPerInchVerText()));
  for (int sheet = 1; sheet <= kProtractorSheets; ++sheet) {
    for (int copy = 0; copy < sheetCopies; ++copy) {
      DrawSheet(printer, inputs, job, sheet, firstSheet);
    }
  }
  printer.EndDoc();
}

int ProtractorPenWidth(TLineChoice lines, int degree, int thin, int medium, int thick) {
  const int graded = degree % 10 == 0 ? thick : degree % 5 == 0 ? medium : thin;
  return ChosenLineWidth(lines, thick, graded);
}
