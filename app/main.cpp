// Program start: the four windows, then the message loop until Exit.

#include "Application.h"
#include "ProgramWindows.h"

int main(int argc, char** argv) {
  TPlatformSession platform(argc, argv);
  if (!platform.Ok()) {
    return 1;
  }
  CreateProgramWindows();
  Application->Run();
  return Application->ExitCode();
}
