#pragma once
// Copies and collation of the windows' sheets: how one print command's copies become jobs, for
// every window and the exporter alike.

#include "Printer.h"
#include "SheetInputs.h"
#include "Sheets.h"

struct TCopyPlan {
  int Jobs = 0;
  int SheetCopies = 1;  // how often each sheet is printed within one job
};

// The calibration and altitude sheets print every copy as a job of its own; the protractor one
// job per set when collated, otherwise one job with each sheet repeated before the next.
TCopyPlan PlanCopies(TSheet sheet, int copies, bool collate);

// Prints the jobs of one print command, one after the other, until the inputs say stop.
void PrintSheetCopies(TSheet sheet, TPrinter& printer, const TSheetInputs& inputs, int copies,
                      bool collate);
