#pragma once
// The options of korvane-export --print: the queue and its own options, read from the words.

#include "CommandLine.h"
#include "ExportOptions.h"

// Sets options.Print, Queue and PrintOptions; throws TBadInput when the words ask for a file as
// well or an option is not NAME=VALUE.
void ReadPrinting(const TCommandWords& words, TExportOptions& options);
