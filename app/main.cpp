// Program start: the four windows, then the message loop until Exit.

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"

int main(int argc, char** argv) {
  TPlatformSession platform(argc, argv);
  if (!platform.Ok()) {
    return 1;
  }
  Application->Initialize();
  Application->CreateForm(frmMain);
  Application->CreateForm(frmCalibrate);
  Application->CreateForm(frmAzimuth);
  Application->CreateForm(frmAltitude);
  Application->Run();
  return Application->ExitCode();
}
