#pragma once
// The calibration sheet: a 100 mm square and four lines of instructions, one job of one page.

#include "Printer.h"
#include "SheetInputs.h"

inline constexpr char kCalibrationTitle[] = "Calibration test";

// Prints one job; the resolution pair is read once the job is open and messages were handled.
void PrintCalibrationSheet(TPrinter& printer, const TSheetInputs& inputs);
