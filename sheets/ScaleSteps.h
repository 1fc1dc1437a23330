#pragma once
// A scale's graduations counted round the whole circle, whatever its unit: degrees, hours or
// equal divisions. Angles are whole units of a (3600 * Fineness)th of a turn, so that every
// graduation, and a zero at any tenth of a degree, falls on a whole unit.

#include <string>

#include "ScaleMarks.h"
#include "ScaleSettings.h"

struct TScaleSteps {
  int Fineness = 1;    // units a tenth of a degree
  int Around = 360;    // graduations round the circle
  int Step = 10;       // units from one graduation to the next
  int PerNumber = 10;  // graduations from one number to the next
  int Turn() const { return 3600 * Fineness; }
  int NumberStep() const { return Step * PerNumber; }
};
TScaleSteps MeasureSteps(const TScaleMarks& marks);

// Units from 0 of the scale to its value as the settings count it (tenths of a degree,
// minutes, divisions), and back; a value between graduations is taken down to one.
int ValueUnits(const TScaleMarks& marks, const TScaleSteps& steps, int value);
int UnitsValue(const TScaleMarks& marks, const TScaleSteps& steps, int units);
// The units of the tape's --from and --to: a degree, an hour, a division.
int RangeUnits(const TScaleMarks& marks, const TScaleSteps& steps);
// The whole circle in those: 360 degrees, 24 hours, N divisions.
int RangeAround(const TScaleMarks& marks);

// The rank of the graduation at units from 0: for hours the hour, the half hour, ten minutes
// and the finer ones; for divisions the numbered ones, half way between them, and the others.
TMarkRank UnitsRank(const TScaleMarks& marks, const TScaleSteps& steps, int units);
// The number printed there, taken round the circle: 0 to 359, 0 to 23 (or 0h to 23h), 0 to
// N - 1.
std::string UnitsNumber(const TScaleMarks& marks, const TScaleSteps& steps, int units);
// Whether a number stands there.
bool NumberedUnits(const TScaleSteps& steps, int units);

// Units clockwise from the top of the page to radians, extended.
long double UnitsRadians(const TScaleSteps& steps, long long units);
// Degrees of the circle from one number to the next.
long double NumberSpacingDegrees(const TScaleSteps& steps);
// The closest spacing of numbers, in the settings' count, at which numbers of height mm fit;
// perDegree is the room a degree of the circle gives them, mm.
int FittingEvery(const TScaleMarks& marks, const TScaleSteps& steps, long double height,
                 long double perDegree);
// "degrees", "minutes", "divisions": what --numbers-every counts.
const char* NumbersEveryUnit(const TScaleMarks& marks);
