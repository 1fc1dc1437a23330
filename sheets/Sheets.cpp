/*
 * Gives each sheet its command-line name; a value outside the list gives an empty text.
 */
#include "Sheets.h"

const char* SheetName(TSheet sheet) {
  switch (sheet) {
    case TSheet::Calibration:
      return "calibration";
    case TSheet::Altitude:
      return "altitude";
    case TSheet::Protractor:
      return "protractor";
  }
  return "";
}
