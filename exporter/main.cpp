// korvane-export: the program's sheets, drawn by their own functions into PDF, PNG, SVG or text.

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "ExportRun.h"

int main(int argc, char** argv) {
  // A file past the size limit (ulimit -f) is a write that fails, reported and cleaned up like
  // any other, not a signal that ends the run with its temporary files left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  // Long work shows its progress only to someone watching a terminal.
  return RunExport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                   isatty(STDERR_FILENO) == 1);
}
