// Program start: the four windows, then the message loop until Exit.

#include "Application.h"
#include "PlatformSession.h"
#include "PrintingModule.h"
#include "PrintingServiceTarget.h"
#include "ProgramWindows.h"

int main(int argc, char** argv) {
  TPlatformSession platform(argc, argv);
  if (!platform.Ok()) {
    return 1;
  }
  TPrintingServiceTarget printing(LoadPrintingModule);
  CreateMainWindow();
  Application->Run(CreateToolWindows);
  return Application->ExitCode();
}
