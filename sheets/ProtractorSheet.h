#pragma once
// The protractor: four sheets that join into a quarter plane, one job.

#include "Printer.h"
#include "SheetInputs.h"

inline constexpr char kProtractorTitle[] = "Template for Azimuth Circle";

// Prints one job in which each sheet is printed sheetCopies times before the next; with
// firstSheet the job's first sheet goes on the page the job opens with. The resolution texts are
// read once, when the job opens; the line choice again for every ray.
void PrintProtractorSheets(TPrinter& printer, const TSheetInputs& inputs, int sheetCopies,
                           bool firstSheet);
// The weight of the ray at degree, from the line choice and the job's widths (dots).
int ProtractorPenWidth(TLineChoice lines, int degree, int thin, int medium, int thick);
