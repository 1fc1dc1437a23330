#include "ScaleCopies.h"

#include "RingSheet.h"
#include "TapeSheet.h"
#include "VernierSheet.h"

void PrintRingCopies(TPrinter& printer, const TRingSettings& settings, int copies) {
  for (int job = 0; job < copies; ++job) {
    PrintRingSheet(printer, settings);
  }
}

void PrintTapeCopies(TPrinter& printer, const TTapeSettings& settings, int copies) {
  for (int job = 0; job < copies; ++job) {
    PrintTapeSheet(printer, settings);
  }
}

void PrintVernierCopies(TPrinter& printer, const TVernierSettings& settings, int copies) {
  for (int job = 0; job < copies; ++job) {
    PrintVernierSheet(printer, settings);
  }
}
