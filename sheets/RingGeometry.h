#pragma once
// The azimuth ring's dots from plain numbers. The ring's sheet has the centre at dot (0, 0),
// x to the right and y downward, in the printer's dots on each axis; a graduation runs from
// its reading end on the reading circle inward along the exact radius.

#include <string>
#include <vector>

#include "PageTiling.h"
#include "Real.h"
#include "ScaleMarks.h"
#include "ScaleSettings.h"
#include "ScaleSheetSizes.h"

// The quantities worked out once per job, the graduations inward from the reading circle;
// lengths in millimetres.
struct TRingSizes : TScaleSheetSizes {
  Real Radius;        // the reading circle
  Real InnerRadius;   // the band's inner edge
  Real NumberRadius;  // the middle of the numbers
  Real SecondRadius;  // of the second row, where there is one
  Real LabelRadius;   // of the rows' names
  Real LetterRadius;
  Real NumberSize;       // the numbers' height, mm
  int NumberHeight = 0;  // the numbers' cell height, dots
};
TRingSizes MeasureRing(const TRingSettings& settings);
// Whether the band holds the graduations and texts, and the numbers fit their arcs.
TScaleFit RingFit(const TRingSettings& settings);

// Where the mark of a scale value lies, tenths of a degree clockwise from the top of the page.
int PaperAngle(const TRingSettings& settings, int valueTenths);
// Where the point of the scale at units from its 0 lies, in the units of its steps
// (ScaleSteps.h) clockwise from the top of the page.
struct TScaleSteps;
long long RingUnitsAngle(const TRingSettings& settings, const TScaleSteps& steps, int units);
// Tenths of a degree clockwise from the top, in radians, extended.
long double PaperRadians(int angleTenths);
// The sheet's dot at radius (mm) and an angle clockwise from the top (radians).
TSheetDot RingDot(const TRingSizes& sizes, long double radius, long double radians);

// Every graduation, by value from 0.
std::vector<TScaleMark> RingMarks(const TRingSettings& settings, const TRingSizes& sizes);

// The guide lines across the band at the marks of 0, 90, 180 and 270, each in two pieces either
// side of the number or the letter there, outer piece first.
struct TRingGuide {
  TSheetDot Outer;
  TSheetDot Inner;
};
std::vector<TRingGuide> RingGuides(const TRingSettings& settings, const TRingSizes& sizes);

// A text of the ring, upright to a reader outside it: its escapement (tenths of a degree,
// anticlockwise) and the top-left corner of its first cell in its own turned frame.
struct TRingText {
  std::string Text;
  int Angle = 0;
  TSheetDot Corner;
  TSheetDot Middle;  // where its middle lies, for finding the pages it falls on
  int Height = 0;    // dots
};
// The numbers, then the second row and its names where asked for, then the letters.
std::vector<TRingText> RingTexts(const TRingSettings& settings, const TRingSizes& sizes);
// The number printed at a value as the settings count it (tenths of a degree, minutes,
// divisions): 0 to 359, 0 to 180 both ways, 0 to 90 by quadrant; hours; divisions.
std::string RingNumber(const TRingSettings& settings, int value);

// The words that name the first and the second row beside their 0.
TRowNames RingRowNames(const TRingSettings& settings);

// The corners of a circle of radius (mm) drawn as chords none of which strays half a dot from
// it; the first corner repeated at the end.
std::vector<TSheetDot> CircleDots(const TRingSizes& sizes, long double radius);

// The sheet's box that holds the ring, its lines' width included.
TSheetBox RingBox(const TRingSizes& sizes);
// Whether any part of the band lies in the box.
bool BandTouches(const TRingSizes& sizes, const TSheetBox& box);
