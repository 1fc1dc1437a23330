#pragma once
// The program's four windows, for the program, the benchmarks and the tests alike.

#include "Application.h"
#include "DMain.h"

// Application.Initialize, then the four windows in the program's order; the first, frmMain,
// becomes the main window.
void CreateProgramWindows();
// The program's start, in two steps: Application.Initialize and the main window, then the three
// tool windows, which the program makes once the main window is on screen (see
// TApplication::Run) so that it appears without waiting for them.
void CreateMainWindow();
void CreateToolWindows();
// Destroys the windows made and clears the four instance variables.
void DestroyProgramWindows();
