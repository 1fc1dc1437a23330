#pragma once
// The degree tape: a straight scale as long as the circle it wraps, in pieces side by side on
// the pages, each joined to the next over an overlap. One job a copy.

#include "Printer.h"
#include "ScaleSettings.h"

inline constexpr char kTapeTitle[] = "Degree tape";

void PrintTapeSheet(TPrinter& printer, const TTapeSettings& settings);
