#pragma once
// The module that holds the system's printers: its file, beside the program's, and its one
// entry point, which makes the system's printers (owned by the caller).

#define KORVANE_PRINTING_ENTRY korvane_make_system_printing
// Relative to the folder of the running program.
inline constexpr char kPrintingModulePath[] = "../lib/korvane/modules/korvane-printing.so";

#include <memory>

class TPrintingService;

// Loads the module and makes its printers; raises EPrinterError when it cannot be loaded.
std::unique_ptr<TPrintingService> LoadPrintingModule();
