#pragma once
// The three sheets and the tool windows that print them, for the exporter, the benchmarks and
// the tests: one list, so that a sheet's name, window and print command are found in one place.

#include "Controls.h"
#include "Forms.h"
#include "ResolutionPanel.h"

enum class TSheet { Calibration, Altitude, Protractor };

// Every sheet, in the order of the main menu's description.
inline constexpr TSheet kAllSheets[] = {TSheet::Calibration, TSheet::Altitude, TSheet::Protractor};

// A sheet's window as the program made it (after CreateProgramWindows).
struct TSheetWindow {
  TForm* Window = nullptr;
  ResolutionPanel* Resolution = nullptr;
  TButton* PrintButton = nullptr;  // what a person clicks: the print dialog, then the jobs
};

// "calibration", "altitude", "protractor": the sheet's name on the exporter's command line.
const char* SheetName(TSheet sheet);
TSheetWindow SheetWindow(TSheet sheet);
// Makes the main menu and the sheet's window alone, all that the sheet's print command needs,
// for a run that prints one sheet and shows no window (the exporter).
void CreateSheetWindows(TSheet sheet);
// Draws one job of the sheet, as its print command does for one copy.
void PrintOneJob(TSheet sheet);
