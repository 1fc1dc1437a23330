#pragma once
// The degree tape: a straight scale as long as the circle it wraps, in pieces side by side on
// the pages, each joined to the next over an overlap. One job a copy.

#include "Printer.h"
#include "ScaleSettings.h"

// What the tape counts, as its jobs and notes name it: "Degree tape", "Hour tape", "Tape of
// equal divisions".
const char* TapeTitle(const TScaleMarks& marks);

void PrintTapeSheet(TPrinter& printer, const TTapeSettings& settings);
