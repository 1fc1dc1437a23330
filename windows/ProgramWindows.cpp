/*
 * Makes the main window first and the tool windows after it, and on the way out clears the four
 * global pointers so that none is left pointing at a destroyed window.
 */
#include "ProgramWindows.h"

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"

void CreateProgramWindows() {
  CreateMainWindow();
  CreateToolWindows();
}

void CreateMainWindow() {
  Application->Initialize();
  Application->CreateForm(frmMain);
}

void CreateToolWindows() {
  Application->CreateForm(frmCalibrate);
  Application->CreateForm(frmAzimuth);
  Application->CreateForm(frmAltitude);
}

void DestroyProgramWindows() {
  Application->DestroyForms();
  frmMain = nullptr;
  frmCalibrate = nullptr;
  frmAzimuth = nullptr;
  frmAltitude = nullptr;
}
