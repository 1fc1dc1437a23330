#pragma once
// Copies of the setting-circle sheets: the ring, the tape and the vernier, every copy a job of
// its own.

#include "Printer.h"
#include "ScaleSettings.h"

struct TVernierSettings;

void PrintRingCopies(TPrinter& printer, const TRingSettings& settings, int copies);
void PrintTapeCopies(TPrinter& printer, const TTapeSettings& settings, int copies);
void PrintVernierCopies(TPrinter& printer, const TVernierSettings& settings, int copies);
