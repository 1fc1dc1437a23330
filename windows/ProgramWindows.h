#pragma once
// The program's four windows, for the program, the exporter and the tests alike.

// Application.Initialize, then the four windows in the program's order; the first, frmMain,
// becomes the main window.
void CreateProgramWindows();
// Destroys the four windows and clears their instance variables.
void DestroyProgramWindows();
