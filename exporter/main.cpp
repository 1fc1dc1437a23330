// korvane-export: the program's sheets, printed by their own windows into PDF, PNG or text.

#include <iostream>
#include <string>
#include <vector>

#include "ExportRun.h"

int main(int argc, char** argv) {
  return RunExport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
