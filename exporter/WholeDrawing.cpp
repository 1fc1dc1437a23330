#include "WholeDrawing.h"

std::string WholeDrawing(const TExportOptions&) {
  return "<svg/>\n";
}
