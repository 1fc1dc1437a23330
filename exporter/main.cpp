// korvane-export: the program's sheets, drawn by their own functions into PDF, PNG, SVG or text.

#include <clocale>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "ExportRun.h"

int main(int argc, char** argv) {
  // A file past the size limit (ulimit -f) is a write that fails, reported and cleaned up like
  // any other, not a signal that ends the run with its temporary files left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  // The system's reasons in the user's language in every message, from the first: the picture
  // session, which takes the rest of the locale, starts only for a drawing.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  return RunExport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
