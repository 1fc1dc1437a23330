// korvane-export: the program's sheets, printed by their own windows into PDF, PNG or text.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "ExportRun.h"

int main(int argc, char** argv) {
  // Pages are drawn offscreen whatever the caller's environment names: a window system's
  // platform (xcb, wayland) would look for a display, and a platform theme for a desktop.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  return RunExport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
