#pragma once
// The vernier of a ring or a tape on one page, with a line of its settings. One job a copy.

#include <string>

#include "Printer.h"
#include "VernierGeometry.h"

inline constexpr char kVernierTitle[] = "Vernier";

// Whether the vernier and its note fit the page; empty when they do, else why not.
std::string VernierFitProblem(const TVernierSettings& settings);

void PrintVernierSheet(TPrinter& printer, const TVernierSettings& settings);
