#include "DAzimuth.h"
#include "Surface.h"

void TfrmAzimuth::PrintProtractor(int, bool) {
  throw EPrinterError("The protractor is not built yet.");
}
void TfrmAzimuth::SetProtractorPenWidth(int, int, int, int) {}
