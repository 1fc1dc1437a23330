#pragma once
// The ring or the tape untiled, as one SVG drawing at its true size in millimetres, for cutting
// plotters and laser engravers: the cutting lines in one named group, the graduations in
// another, the numbers in a third, as text or, with a Hershey font, as single strokes.

#include <string>

#include "ExportOptions.h"

// Raises EPrinterError when the stroke font cannot be read.
std::string WholeDrawing(const TExportOptions& options);
