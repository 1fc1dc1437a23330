#include "PrintingOptions.h"

void ReadPrinting(const TCommandWords& words, TExportOptions& options) {
  if (words.Has("--output")) {
    throw TBadInput{"--print and " + words.Spelling.at("--output") +
                    ": give one; --print sends the sheet to a printer, -o writes a file"};
  }
  // The untiled drawing is a file: it is written by a run of its own, so that a run either
  // prints or writes files, each whole or not at all.
  if (words.Has("--whole")) {
    throw TBadInput{"--print and --whole: give one; --whole writes the untiled drawing to a file"};
  }
  options.Print = true;
  options.Queue = words.Value("--print");
  const auto repeated = words.Repeated.find("--print-option");
  if (repeated == words.Repeated.end()) {
    return;
  }
  for (const std::string& option : repeated->second) {
    const std::size_t equals = option.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw TBadInput{"--print-option: " + Quoted(option) +
                      " is not NAME=VALUE, as lp -o takes it (such as Resolution=600dpi)"};
    }
    options.PrintOptions.emplace_back(option.substr(0, equals), option.substr(equals + 1));
  }
}
