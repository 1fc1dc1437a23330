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
// The longest graduation at the shallowest depth, mm: what a scale must leave room for.
long double ShortestTenLength();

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
