#pragma once
// The text of korvane-export --help.

#include <string>

std::string ExportHelpText();
