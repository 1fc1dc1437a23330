#pragma once
// The program's four windows on the offscreen platform, for benchmarks: one per process, with
// every print dialog confirmed for one collated copy.

#include "SheetWindows.h"

// Starts the platform and the windows on first use; false if the platform could not start.
bool StartBenchSession();
// Ends them, as the program does on leaving main; before the process exits.
void EndBenchSession();
// The resolution pair of every tool window, in tenths of a dot per inch.
void SetResolutionEverywhere(int tenths);
