// The system's printers as a module that the program loads on its first print command, so that
// Qt's print support and libcups are not loaded at start-up.

#include "PrintingModule.h"
#include "PrintingService.h"

extern "C" __attribute__((visibility("default"))) TPrintingService* KORVANE_PRINTING_ENTRY() {
  return MakeLinkedPrintingService().release();
}
