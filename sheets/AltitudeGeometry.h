#pragma once
// The altitude sheet's dots from plain numbers: the quantities of one sheet, the strip edges,
// the graduations and where the four copies of a degree number stand.

#include <array>
#include <cstdint>
#include <string>

#include "Real.h"

inline constexpr int kAltitudeMargin = 200;     // dots from the left and from the top
inline constexpr int kAltitudeStrips = 4;       // side by side, left to right
inline constexpr int kAltitudeLastDegree = 90;  // one graduation for every degree from 0

// The quantities worked out once at the start of a sheet, in this order, each from the stored
// values before it.
struct AltitudeSizes {
  Real H;  // dots per inch
  Real V;
  Real Wi;       // strip width, inches
  Real Li;       // strip length, inches
  Real W;        // strip width, dots along x
  Real L;        // strip length, dots along y
  int Thin = 0;  // line weights, dots
  int Medium = 0;
  int Thick = 0;
  int LabelHeight = 0;  // the numbers' cell height, dots: three degrees of the scale
};

// The sizes from the window's positions: resolutions in tenths of a dot per inch, width and
// length in tenths of a millimetre.
AltitudeSizes MeasureAltitudeStrips(int horizontal, int vertical, int width, int length);

// x(k), the left edge of strip k + 1 and the right edge of strip k; x(0) is the margin.
int StripEdgeX(const AltitudeSizes& sizes, int k);
// The lower end of the strips, where the graduation of 90 degrees lies.
int StripBottom(const AltitudeSizes& sizes);
// y(i), the graduation of degree i, drawn across all four strips.
int GraduationY(const AltitudeSizes& sizes, int degree);

// The text of a degree number: the digits then a blank, but a blank before the lone 0.
std::string DegreeText(int degree);

// One copy of a degree number: its escapement (tenths of a degree, anticlockwise) and the
// top-left corner of its first character cell in the text's own turned frame.
struct DegreeLabel {
  std::uint16_t Angle = 0;
  int X = 0;
  int Y = 0;
  bool operator==(const DegreeLabel&) const = default;
};

// The four copies in printing order: reading down in strip 1 (2700), upright in strip 2 (0),
// reading up in strip 3 (900), upside down in strip 4 (1800); upright first.
std::array<DegreeLabel, 4> DegreeLabels(const AltitudeSizes& sizes, int degree);
