#pragma once
// The altitude sheet: four strips graduated 0 to 90 degrees, one job of one page.

#include "Printer.h"
#include "SheetInputs.h"

inline constexpr char kAltitudeTitle[] = "Altitude strip";

// Prints one job. The resolution pair and the strip size are read once, when the job opens; the
// line and number choices again for every graduation.
void PrintAltitudeSheet(TPrinter& printer, const TSheetInputs& inputs);
// The weight of the graduation at degree, from the choices in force and the job's widths (dots).
int AltitudePenWidth(TLineChoice lines, bool numbers, int degree, int thin, int medium, int thick);
