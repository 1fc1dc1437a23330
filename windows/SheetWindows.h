#pragma once
// The tool windows that print the three sheets, for the benchmarks and the tests: a sheet's
// window and print button found in one place.

#include "Controls.h"
#include "Forms.h"
#include "ResolutionPanel.h"
#include "Sheets.h"

// A sheet's window as the program made it (after CreateProgramWindows).
struct TSheetWindow {
  TForm* Window = nullptr;
  ResolutionPanel* Resolution = nullptr;
  TButton* PrintButton = nullptr;  // what a person clicks: the print dialog, then the jobs
};

TSheetWindow SheetWindow(TSheet sheet);
// Draws one job of the sheet from its window's settings, as its print command does for one copy.
void PrintOneJob(TSheet sheet);
