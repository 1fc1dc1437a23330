#include "ScaleMarks.h"

#include <algorithm>
#include <cmath>

TSheetBox LineBox(TSheetDot from, TSheetDot to, int penWidth) {
  // One dot to spare covers the rounding of half a pen; Right and Bottom get one more because they
  // are not included. A pen of 7 at x 100 gives 96 to 105, so dots 96 to 104.
  const int half = penWidth / 2 + 1;
  return {std::min(from.X, to.X) - half, std::min(from.Y, to.Y) - half,
          std::max(from.X, to.X) + half + 1, std::max(from.Y, to.Y) + half + 1};
}

namespace {

// Of the depth, and the floors in millimetres, rank by rank from the ten down.
constexpr long double kTenShare = 0.4L;
constexpr long double kFiveShare = 0.3L;
constexpr long double kWholeShare = 0.2L;
constexpr long double kFineShare = 0.13L;
constexpr long double kTenFloor = 2.5L;
constexpr long double kFiveFloor = 2;
constexpr long double kWholeFloor = 1.5L;
constexpr long double kFineFloor = 1;

}  // namespace

TMarkRank MarkRank(int tenths) {
  if (tenths % 100 == 0) {
    return TMarkRank::Ten;
  }
  if (tenths % 50 == 0) {
    return TMarkRank::Five;
  }
  return tenths % 10 == 0 ? TMarkRank::Whole : TMarkRank::Fine;
}

long double TMarkLengths::Of(TMarkRank rank) const {
  switch (rank) {
    case TMarkRank::Ten:
      return Ten;
    case TMarkRank::Five:
      return Five;
    case TMarkRank::Whole:
      return Whole;
    case TMarkRank::Fine:
      break;
  }
  return Fine;
}

long double SmallestDepth(long double below) {
  return std::max(kTenFloor + below, below / (1 - kTenShare));
}

TMarkLengths MeasureMarkLengths(long double depth) {
  TMarkLengths lengths;
  lengths.Ten = std::max(depth * kTenShare, kTenFloor);
  lengths.Five = std::max(depth * kFiveShare, kFiveFloor);
  lengths.Whole = std::max(depth * kWholeShare, kWholeFloor);
  lengths.Fine = std::max(depth * kFineShare, kFineFloor);
  return lengths;
}

long double NumberSizeMm(const TScaleMarks& marks, long double spacing) {
  if (marks.NumberSize > 0) {
    return marks.NumberSize * (1.0L / 10);
  }
  const long double fitting = (spacing - 2 * kTextGap) / kWidestNumber;
  const int tenths = std::clamp(static_cast<int>(std::floor(fitting * 10)), kNumberSizeRange.Lowest,
                                kNumberSizeRange.Start);
  return tenths * (1.0L / 10);
}

int FittingNumbersEvery(const TScaleMarks& marks, long double height, long double perDegree) {
  const int step = std::max(1, marks.Division / 10);
  const long double needed = (height * kWidestNumber + 2 * kTextGap) / perDegree;
  const int every = static_cast<int>(std::ceil(needed));
  return (every + step - 1) / step * step;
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
  switch (rank) {
    case TMarkRank::Ten:
      return weights.Thick;
    case TMarkRank::Five:
      return weights.Medium;
    case TMarkRank::Whole:
    case TMarkRank::Fine:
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
