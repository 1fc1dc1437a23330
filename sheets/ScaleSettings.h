#pragma once
// The settings of the setting-circle sheets, the azimuth ring and the degree tape, which only
// the exporter prints: plain values, lengths in tenths of a millimetre, angles in tenths of a
// degree.

#include <string>
#include <vector>

#include "PaperSizes.h"
#include "SettingRanges.h"
#include "SheetInputs.h"

// The setting-circle sheets, beside the windows' three (Sheets.h).
enum class TScaleSheet { None, Ring, Tape, Vernier };
// "ring", "tape", "vernier": the sheet's name on the exporter's command line.
const char* ScaleSheetName(TScaleSheet sheet);

// The options' ranges, in the tenths the settings hold.
inline constexpr TTenthsRange kRingDiameterRange{1000, 30000, 4572};
inline constexpr TTenthsRange kRingBandRange{50, 15000, 250};
inline constexpr TTenthsRange kRingZeroRange{0, 3599, 0};
inline constexpr TTenthsRange kTapeLengthRange{1000, 100000, 0};
inline constexpr TTenthsRange kTapeWidthRange{50, 2500, 200};
inline constexpr TTenthsRange kOverlapRange{50, 1000, 100};
// Below 2 mm a number is no longer read at a glance from arm's length.
inline constexpr TTenthsRange kNumberSizeRange{20, 200, 40};
inline constexpr TTenthsRange kDivisionRange{5, 50, 10};  // tenths of a degree
// Whole degrees.
inline constexpr TTenthsRange kNumbersEveryRange{1, 360, 10};
inline constexpr TTenthsRange kTapeFromRange{-360, 720, 0};
inline constexpr TTenthsRange kTapeToRange{-360, 720, 360};
// Equal divisions of the circle.
inline constexpr TTenthsRange kDivisionsRange{2, 3600, 360};

// The printer and the paper the pieces of a sheet are tiled over.
struct TTilePages {
  int DotsPerInchHor = 3607;  // tenths of a dot per inch
  int DotsPerInchVer = 3615;
  int PaperWidth = PaperSize(TPaper::A4).Width;  // tenths of a millimetre
  int PaperHeight = PaperSize(TPaper::A4).Height;
  int Overlap = kOverlapRange.Start;  // how far neighbouring pieces share the sheet
  // The part of each page a tile may cover, in the sheet's dots right of and below its dot
  // (0, 0): a file page within its margins, a printer's printable area. None (0): the paper,
  // from its corner, less a margin of its own on every side.
  int AreaWidth = 0;
  int AreaHeight = 0;
};

// What a scale counts round its circle: degrees, hours of right ascension (15 degrees an hour),
// or a number of equal divisions.
enum class TScaleUnit { Degrees, Hours, Divisions };

// The graduations of a scale: every Division, numbered every NumbersEvery.
struct TScaleMarks {
  // Degrees: tenths of a degree, 5, 10, 20 or 50; hours: minutes, 1, 2, 5, 10 or 20; one for
  // divisions.
  int Division = kDivisionRange.Start;
  // Degrees: whole degrees; hours: minutes, whole hours; divisions: divisions. A multiple of
  // the division.
  int NumbersEvery = kNumbersEveryRange.Start;
  TLineChoice Lines = TLineChoice::Graded;
  // Numbers grow clockwise on the ring, down the tape; false the other way.
  bool Forward = true;
  // The numbers' height, tenths of a millimetre, whatever the band; 0 for the default, 4 mm,
  // or less on a circle too small for numbers of 4 mm so close together, but never below 2 mm.
  int NumberSize = 0;
  TScaleUnit Unit = TScaleUnit::Degrees;
  int Divisions = 360;    // the divisions' count, 2 to 3600
  bool HourSign = false;  // "0h" rather than "0"
};

struct TRingSettings {
  TTilePages Pages;
  TScaleMarks Marks;
  int Diameter = kRingDiameterRange.Start;  // the reading circle
  int Band = kRingBandRange.Start;  // the scale's radial depth, inward from the reading circle
  int Zero = kRingZeroRange.Start;  // where 0 lies, clockwise from the top of the page
  bool Numbering180 = false;        // 0 to 180 both ways instead of 0 to 359
  bool Declination = false;         // 0 to 90 to 0 to 90 by quadrant, for declination
  // A second row of numbers inside the first, running the other way, each row named by a word
  // beside its 0: right ascension and hour angle, north and south.
  bool Double = false;
  bool Letters = false;  // N, E, S, W beside 0, 90, 180 and 270
  // The pages to print by name ("B3", kAssemblyPage), in the order of the whole sheet; none
  // for every page.
  std::vector<std::string> Chosen;
};

struct TTapeSettings {
  TTilePages Pages;
  TScaleMarks Marks;
  // The circle the tape wraps, by its circumference, or by its diameter where Circumference is
  // 0; each degree of the tape is a 360th of that circle, whatever its range.
  int Circumference = 0;
  int Diameter = kRingDiameterRange.Start;
  int Width = kTapeWidthRange.Start;
  // Whole degrees, from the first mark up to the last; a To not above From goes on round past
  // 360 (350 to 10 is the 20 degrees across 0).
  int From = kTapeFromRange.Start;
  int To = kTapeToRange.Start;
  // A second row of numbers beyond the first, running the other way, each row named by a word
  // beside its 0, as on the ring.
  bool Double = false;
  // The pages to print by number, from 1, in order; none for every page.
  std::vector<int> Chosen;
};
