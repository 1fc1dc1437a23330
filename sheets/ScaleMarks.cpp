/*
 * Holds the small rules that the ring and the tape share, each worked out from its arguments
 * alone.
 */
#include "ScaleMarks.h"

#include <algorithm>

#include "Real.h"

TSheetBox LineBox(TSheetDot from, TSheetDot to, int penWidth) {
  // One dot to spare covers the rounding of half a pen; Right and Bottom get one more because they
  // are not included. A pen of 7 at x 100 gives 96 to 105, so dots 96 to 104.
  const int half = penWidth / 2 + 1;
  return {std::min(from.X, to.X) - half, std::min(from.Y, to.Y) - half,
          std::max(from.X, to.X) + half + 1, std::max(from.Y, to.Y) + half + 1};
}

TMarkRank MarkRank(int tenths) {
  if (tenths % 100 == 0) {
    return TMarkRank::Ten;
  }
  return tenths % 50 == 0 ? TMarkRank::Five : TMarkRank::Other;
}

TLineWeights MeasureLineWeights(int dotsPerInchHorTenths) {
  const Real h = dotsPerInchHorTenths * (1.0L / 10);
  TLineWeights weights;
  // At 360.7 dots per inch this is 1.24, so 1, 3 and 7 dots; at 600 it is 2.07, so 2, 6 and 14.
  weights.Thin = Round(h * (1.0L / 290));
  weights.Medium = 3 * weights.Thin;
  weights.Thick = 7 * weights.Thin;
  return weights;
}

int MarkPenWidth(TLineChoice lines, TMarkRank rank, const TLineWeights& weights) {
  switch (lines) {
    case TLineChoice::Thin:
      return 1;  // "All thin" is one dot, whatever the resolution
    case TLineChoice::Thick:
      return weights.Thick;
    case TLineChoice::Graded:
      break;
  }
  // Only the graded choice comes this far.
  switch (rank) {
    case TMarkRank::Ten:
      return weights.Thick;
    case TMarkRank::Five:
      return weights.Medium;
    case TMarkRank::Other:
      break;
  }
  return weights.Thin;
}

std::string MarkNumber(int tenths) {
  // The remainder of a negative number is negative in C++, hence the added turn: -100 becomes -10,
  // then 350, and 3600 becomes 0.
  const int degrees = ((tenths / 10) % 360 + 360) % 360;
  return std::to_string(degrees);
}

bool OfferedDivision(int divisionTenths) {
  return divisionTenths == 5 || divisionTenths == 10 || divisionTenths == 20 ||
         divisionTenths == 50;
}

bool DivisionFits(int divisionTenths, int spanTenths) {
  // The first test also keeps a division of 0 from reaching the remainder.
  return divisionTenths > 0 && spanTenths % divisionTenths == 0;
}
