/*
 * Works out a line's weight from the user's choice, fills in the start settings and writes fixed
 * resolutions as text.
 */
#include "SheetInputs.h"

#include "SettingRanges.h"
#include "TenthsToText.h"

int ChosenLineWidth(TLineChoice lines, int thick, int graded) {
  switch (lines) {
    case TLineChoice::Thin:
      return 1;
    case TLineChoice::Thick:
      return thick;
    case TLineChoice::Graded:
      break;
  }
  return graded;
}

// The line choice and the numbers aren't set here: they keep the struct's own defaults, graded and
// printed.
TSheetSettings StartSettings() {
  TSheetSettings settings;
  settings.DotsPerInchHor = kDotsPerInchHorRange.Start;
  settings.DotsPerInchVer = kDotsPerInchVerRange.Start;
  settings.StripWidth = kStripWidthRange.Start;
  settings.StripLength = kStripLengthRange.Start;
  return settings;
}

std::string TFixedSheetInputs::DotsPerInchHorText() const {
  return TenthsToText(settings_.DotsPerInchHor);
}

std::string TFixedSheetInputs::DotsPerInchVerText() const {
  return TenthsToText(settings_.DotsPerInchVer);
}
