#pragma once
// What the ring and the tape share: sheet dots, the ranks of graduation with their lengths and
// line weights, the numbers' texts, and the checks a scale's divisions must pass.

#include <string>

#include "Real.h"
#include "ScaleSettings.h"

// A dot of a sheet larger than a page; a piece of it lies on a page at an offset.
struct TSheetDot {
  int X = 0;
  int Y = 0;
  bool operator==(const TSheetDot&) const = default;
};

// A box of sheet dots, Right and Bottom not included.
struct TSheetBox {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool Touches(const TSheetBox& other) const {
    return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
  }
  bool Holds(TSheetDot dot) const {
    return dot.X >= Left && dot.X < Right && dot.Y >= Top && dot.Y < Bottom;
  }
};

// The box of a line's two ends, its pen's width around them.
TSheetBox LineBox(TSheetDot from, TSheetDot to, int penWidth);

// The tens, the fives, the other whole degrees and the half degrees between them: each rank its
// own length, shorter the finer, so that a scale reads at a glance at any division.
enum class TMarkRank { Ten, Five, Whole, Fine };
TMarkRank MarkRank(int tenths);

// The graduations' lengths, mm, from the reading edge inward: shares of the scale's depth, each
// no shorter than a floor that keeps it visible and longer than the rank below.
struct TMarkLengths {
  Real Ten;
  Real Five;
  Real Whole;
  Real Fine;
  long double Of(TMarkRank rank) const;
};
TMarkLengths MeasureMarkLengths(long double depth);
// The least depth that holds the tens' graduations and, below them, below mm more: the tens
// grow with the depth.
long double SmallestDepth(long double below);

// The clearance between the graduations and the numbers, and between rows of text, mm.
inline constexpr long double kTextGap = 0.5L;
// A number's width for each of its digits, of its height, in the faces in use.
inline constexpr long double kDigitWidth = 0.5L;
// The widest number: three digits.
inline constexpr long double kWidestNumber = 3 * kDigitWidth;
// A letter's width, of its height: the words that name the rows, the compass letters.
inline constexpr long double kLetterWidth = 0.7L;

// The words that name a scale's first and second row of numbers beside their 0.
struct TRowNames {
  const char* First;
  const char* Second;
};

// The numbers' height, mm: the size asked for, or the default, 4 mm, or the largest tenth below
// it that spacing mm from one number to the next holds, not below the smallest size.
long double NumberSizeMm(const TScaleMarks& marks, long double spacing);
// The closest spacing of numbers, whole degrees and a multiple of the division, at which
// numbers of height mm fit; perDegree is the room a degree gives them, mm.
int FittingNumbersEvery(const TScaleMarks& marks, long double height, long double perDegree);

// Whether a scale's texts fit at the size asked for, mm: the depth the band or tape needs for
// its graduations and texts, and the largest number size that its depth and the room from one
// number to the next allow.
struct TScaleFit {
  long double Depth = 0;
  long double NeededDepth = 0;    // at this depth, whose tens' graduations it holds
  long double SmallestDepth = 0;  // the least that holds them all
  long double Number = 0;         // the size asked for
  long double DepthNumber = 0;    // the largest by the depth
  long double SpacedNumber = 0;   // the largest by the spacing
  int FittingEvery = 0;           // the closest spacing of numbers, degrees, at which they fit
  // Within a micrometre, so that a size that just fits, as offered, fits.
  bool DepthFits() const { return NeededDepth <= Depth + 0.001L; }
  bool SpacingFits() const { return Number <= SpacedNumber + 0.001L; }
};

// One graduation of a scale: its value, its rank and its two ends, from the reading edge inward.
struct TScaleMark {
  int Value = 0;  // tenths of a degree
  TMarkRank Rank = TMarkRank::Whole;
  TSheetDot Reading;  // on the reading circle or edge
  TSheetDot Inner;
};

// The line weights of a job, dots, from the horizontal resolution alone as on the protractor.
struct TLineWeights {
  int Thin = 1;
  int Medium = 3;
  int Thick = 7;
};
TLineWeights MeasureLineWeights(int dotsPerInchHorTenths);
int MarkPenWidth(TLineChoice lines, TMarkRank rank, const TLineWeights& weights);

// The number printed at a graduation, whole degrees, taken round the circle into 0 to 359.
std::string MarkNumber(int tenths);

// Whether the division is one the sheets offer: 0.5, 1, 2 or 5 degrees.
bool OfferedDivision(int divisionTenths);
// Whether the graduations every division fill the span exactly.
bool DivisionFits(int divisionTenths, int spanTenths);
