/*
 * Finds the printing module relative to the running executable, loads it and calls its one entry
 * point; a missing module or entry ends in the same EPrinterError.
 */
#include "PrintingModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "PrinterError.h"
#include "PrintingService.h"

namespace {

#define KORVANE_STRING(name) #name
// Two macros, since # quotes its argument unexpanded: this one first turns KORVANE_PRINTING_ENTRY
// into the function's name.
#define KORVANE_NAME(name) KORVANE_STRING(name)

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length <= 0) {
    return ".";
  }
  // readlink writes no terminating zero, so the length bounds the text.
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

std::unique_ptr<TPrintingService> LoadPrintingModule() {
  const std::string path = ProgramFolder() + "/" + kPrintingModulePath;
  // Never unloaded: Qt keeps objects of its print support until the program ends.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  using TEntry = TPrintingService* (*)();
  auto entry = module != nullptr
                   ? reinterpret_cast<TEntry>(dlsym(module, KORVANE_NAME(KORVANE_PRINTING_ENTRY)))
                   : nullptr;
  if (entry == nullptr) {
    // Tells of whichever call failed, dlopen or dlsym.
    const char* reason = dlerror();
    throw EPrinterError("Printing is not available: the printing module could not be loaded (" +
                        std::string(reason != nullptr ? reason : path) + ")");
  }
  return std::unique_ptr<TPrintingService>(entry());
}
