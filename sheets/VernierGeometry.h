#pragma once
// The vernier of a ring or a tape: n = division / reads divisions spanning n - 1 of the main
// scale's divisions, laid against its reading edge. On a ring it is an arc of the reading
// circle, with the ring's centre at the sheet's dot (0, 0); on a tape a straight piece along
// +y from its 0 index at (0, 0). Its graduations start on the reading edge and run away from
// the main scale: outward from the circle, toward -x beside the tape.

#include <string>
#include <vector>

#include "PageTiling.h"
#include "Real.h"
#include "ScaleMarks.h"
#include "ScaleSettings.h"
#include "ScaleSheetSizes.h"

struct TVernierSettings {
  TTilePages Pages;
  TScaleMarks Marks;  // the main scale's unit and division
  // The ring's reading circle, or the circumference of the circle the tape wraps when the
  // vernier is straight (0: a ring).
  int Diameter = 4572;
  int Circumference = 0;
  // What one vernier division reads: tenths of a degree, or minutes for hours.
  int Reads = 1;
};

// The vernier's divisions, n; 0 where reads does not divide the division into two or more.
int VernierDivisions(const TScaleMarks& marks, int reads);

// The quantities worked out once, the graduations from the reading edge away from the main
// scale; lengths in millimetres.
struct TVernierSizes : TScaleSheetSizes {
  int Divisions = 0;     // n
  int NumbersEvery = 1;  // vernier divisions from one number to the next
  Real Radius;           // the reading circle, for an arc
  Real PerDegree;        // mm of the reading edge a degree
  Real Depth;            // from the reading edge to the piece's far edge
  Real NumberSize;
  int NumberHeight = 0;  // dots
};
TVernierSizes MeasureVernier(const TVernierSettings& settings);

// The degrees of the circle from the 0 index to vernier graduation j: j (n - 1) / n divisions.
long double VernierDegrees(const TVernierSettings& settings, const TVernierSizes& sizes, int j);
// The degrees from the 0 index to main graduation k.
long double MainDegrees(const TVernierSettings& settings, int k);

struct TVernierText {
  std::string Text;
  int Angle = 0;  // escapement, tenths of a degree
  TSheetDot Corner;
};

struct TVernierDrawing {
  std::vector<TScaleMark> Marks;  // the 0 index first
  std::vector<TVernierText> Texts;
  std::vector<std::vector<TSheetDot>> Outline;  // the cutting lines, as runs of corners
  TSheetBox Box;                                // all of it, with its lines' widths
};
TVernierDrawing DrawVernier(const TVernierSettings& settings, const TVernierSizes& sizes);
