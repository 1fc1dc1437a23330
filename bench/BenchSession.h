#pragma once
// The program's four windows on the offscreen platform, for benchmarks: one per process, with
// every print dialog confirmed for one collated copy.

enum class Sheet { Calibration, Altitude, Protractor };

const char* SheetName(Sheet sheet);

// Starts the platform and the windows on first use; false if the platform could not start.
bool StartBenchSession();
// Ends them, as the program does on leaving main; before the process exits.
void EndBenchSession();
// The resolution pair of every tool window, in tenths of a dot per inch.
void SetResolutionEverywhere(int tenths);
// Draws one job of the sheet, as its print command does for one copy.
void DrawSheet(Sheet sheet);
// Clicks the sheet's print button: dialog, then the jobs.
void ClickPrint(Sheet sheet);
