/*
 * Converts between a scale's own counts and whole angular units, and derives from those units the
 * rank, number and angle of each graduation. MeasureSteps comes first: its result fixes the unit
 * size the later calls multiply and divide by, so it must be made from the same marks that are
 * passed beside it. No state is kept between calls. For degrees and hours Division must not be
 * zero, and the numbers' spacing must be a multiple of it, or PerNumber is cut down to a whole
 * count.
 */
#include "ScaleSteps.h"

#include <cmath>
#include <numeric>

#include "Real.h"

namespace {

// A minute of time is a quarter of a degree: two and a half tenths, five units of a twentieth.
constexpr int kHourFineness = 2;
constexpr int kMinuteUnits = 5;

// Rounds toward minus infinity where plain division rounds toward zero, so units before 0 go down
// to the value below: -7 by 5 gives -2, not -1. The divisor must be positive.
int Floored(int units, int by) {
  return units >= 0 ? units / by : -((-units + by - 1) / by);
}

}  // namespace

TScaleSteps MeasureSteps(const TScaleMarks& marks) {
  TScaleSteps steps;
  switch (marks.Unit) {
    case TScaleUnit::Degrees:
      steps.Fineness = 1;
      steps.Around = 3600 / marks.Division;
      steps.Step = marks.Division;
      steps.PerNumber = marks.NumbersEvery * 10 / marks.Division;
      break;
    case TScaleUnit::Hours:
      steps.Fineness = kHourFineness;
      steps.Around = 24 * 60 / marks.Division;
      steps.Step = marks.Division * kMinuteUnits;
      steps.PerNumber = marks.NumbersEvery / marks.Division;
      break;
    case TScaleUnit::Divisions: {
      // Dividing out the common factor keeps the units as coarse as whole steps allow: 7 divisions
      // give Fineness 7 and Step 3600, 360 give 1 and 10. Either way Around times Step is one
      // Turn.
      const int common = std::gcd(marks.Divisions, 3600);
      steps.Fineness = marks.Divisions / common;
      steps.Around = marks.Divisions;
      steps.Step = 3600 / common;
      steps.PerNumber = marks.NumbersEvery;
      break;
    }
  }
  return steps;
}

int ValueUnits(const TScaleMarks& marks, const TScaleSteps& steps, int value) {
  switch (marks.Unit) {
    case TScaleUnit::Hours:
      return value * kMinuteUnits;
    case TScaleUnit::Divisions:
      return value * steps.Step;
    case TScaleUnit::Degrees:
      break;
  }
  return value;
}

int UnitsValue(const TScaleMarks& marks, const TScaleSteps& steps, int units) {
  switch (marks.Unit) {
    case TScaleUnit::Hours:
      return Floored(units, kMinuteUnits);
    case TScaleUnit::Divisions:
      return Floored(units, steps.Step);
    case TScaleUnit::Degrees:
      break;
  }
  return units;
}

int RangeUnits(const TScaleMarks& marks, const TScaleSteps& steps) {
  switch (marks.Unit) {
    case TScaleUnit::Hours:
      return 60 * kMinuteUnits;
    case TScaleUnit::Divisions:
      return steps.Step;
    case TScaleUnit::Degrees:
      break;
  }
  // Degree scales have Fineness 1, so a degree is ten units.
  return 10;
}

int RangeAround(const TScaleMarks& marks) {
  switch (marks.Unit) {
    case TScaleUnit::Hours:
      return 24;
    case TScaleUnit::Divisions:
      return marks.Divisions;
    case TScaleUnit::Degrees:
      break;
  }
  return 360;
}

TMarkRank UnitsRank(const TScaleMarks& marks, const TScaleSteps& steps, int units) {
  switch (marks.Unit) {
    case TScaleUnit::Hours: {
      const int minutes = UnitsValue(marks, steps, units);
      if (minutes % 60 == 0) {
        return TMarkRank::Ten;
      }
      if (minutes % 30 == 0) {
        return TMarkRank::Five;
      }
      return minutes % 10 == 0 ? TMarkRank::Whole : TMarkRank::Fine;
    }
    case TScaleUnit::Divisions: {
      const int k = UnitsValue(marks, steps, units);
      if (k % steps.PerNumber == 0) {
        return TMarkRank::Ten;
      }
      // An odd spacing has no graduation half way: numbers every 10 give division 5 the middle
      // rank, numbers every 5 give it to none.
      const bool halfway = steps.PerNumber % 2 == 0 && k % (steps.PerNumber / 2) == 0;
      return halfway ? TMarkRank::Five : TMarkRank::Whole;
    }
    case TScaleUnit::Degrees:
      break;
  }
  return MarkRank(units);
}

std::string UnitsNumber(const TScaleMarks& marks, const TScaleSteps& steps, int units) {
  const int around = RangeAround(marks);
  switch (marks.Unit) {
    case TScaleUnit::Hours: {
      // A remainder keeps its negative sign, so the circle is added and the remainder taken again:
      // -300 units are -60 minutes, hour -1, printed as 23. The tape's second row passes such
      // negated units.
      const int hours = (Floored(UnitsValue(marks, steps, units), 60) % around + around) % around;
      return std::to_string(hours) + (marks.HourSign ? "h" : "");
    }
    case TScaleUnit::Divisions:
      return std::to_string((UnitsValue(marks, steps, units) % around + around) % around);
    case TScaleUnit::Degrees:
      break;
  }
  return MarkNumber(units);
}

bool NumberedUnits(const TScaleSteps& steps, int units) {
  return units % steps.NumberStep() == 0;
}

long double UnitsRadians(const TScaleSteps& steps, long long units) {
  return (units * kPi) * (1.0L / (1800 * steps.Fineness));
}

long double NumberSpacingDegrees(const TScaleSteps& steps) {
  // A degree holds 10 * Fineness units: hours numbered every 60 minutes give 300 / 20, or 15
  // degrees.
  return static_cast<long double>(steps.NumberStep()) / (10 * steps.Fineness);
}

int FittingEvery(const TScaleMarks& marks, const TScaleSteps& steps, long double height,
                 long double perDegree) {
  if (marks.Unit == TScaleUnit::Degrees) {
    return FittingNumbersEvery(marks, height, perDegree);
  }
  const long double degrees = (height * kWidestNumber + 2 * kTextGap) / perDegree;
  const long double stepDegrees = static_cast<long double>(steps.Step) / (10 * steps.Fineness);
  int every = static_cast<int>(std::ceil(degrees / stepDegrees));
  if (marks.Unit == TScaleUnit::Divisions) {
    return every;
  }
  // Whole hours, since only hours are numbered.
  const int perHour = 60 / marks.Division;
  // Rounds up to full hours: at 20 minutes a division, 4 graduations become 6, returned as 120
  // minutes.
  every = (every + perHour - 1) / perHour * perHour;
  return every * marks.Division;
}

const char* NumbersEveryUnit(const TScaleMarks& marks) {
  switch (marks.Unit) {
    case TScaleUnit::Hours:
      return "minutes";
    case TScaleUnit::Divisions:
      return "divisions";
    case TScaleUnit::Degrees:
      break;
  }
  return "degrees";
}
