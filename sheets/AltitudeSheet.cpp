#include "DAltitude.h"
#include "Surface.h"

void TfrmAltitude::PrintAltitudeStrips() {
  throw EPrinterError("The altitude sheet is not built yet.");
}
void TfrmAltitude::SetStripPenWidth(int, int, int, int) {}
