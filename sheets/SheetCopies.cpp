/*
 * Splits a print command into jobs and runs them in turn, asking Stopped before each one, so a
 * stop takes effect here only between jobs.
 */
#include "SheetCopies.h"

#include "AltitudeSheet.h"
#include "CalibrationSheet.h"
#include "ProtractorSheet.h"

TCopyPlan PlanCopies(TSheet sheet, int copies, bool collate) {
  if (sheet == TSheet::Protractor && !collate) {
    // Three uncollated copies make one job with each sheet printed three times.
    return {1, copies};
  }
  return {copies, 1};
}

void PrintSheetCopies(TSheet sheet, TPrinter& printer, const TSheetInputs& inputs, int copies,
                      bool collate) {
  const TCopyPlan plan = PlanCopies(sheet, copies, collate);
  for (int job = 0; job < plan.Jobs && !inputs.Stopped(); ++job) {
    switch (sheet) {
      case TSheet::Calibration:
        // The plan's SheetCopies is 1 for this sheet, so it is not passed on.
        PrintCalibrationSheet(printer, inputs);
        break;
      case TSheet::Altitude:
        PrintAltitudeSheet(printer, inputs);
        break;
      case TSheet::Protractor:
        PrintProtractorSheets(printer, inputs, plan.SheetCopies, true);
        inputs.ProcessMessages();
        break;
    }
  }
}
