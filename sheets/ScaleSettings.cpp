/*
 * Turns a scale sheet into its command-line name; None gives an empty string, never null.
 */
#include "ScaleSettings.h"

const char* ScaleSheetName(TScaleSheet sheet) {
  switch (sheet) {
    case TScaleSheet::Ring:
      return "ring";
    case TScaleSheet::Tape:
      return "tape";
    case TScaleSheet::Vernier:
      return "vernier";
    case TScaleSheet::None:
      break;
  }
  return "";
}
