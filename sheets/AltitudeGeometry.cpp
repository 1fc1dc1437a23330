#include "AltitudeGeometry.h"

// Every expression is extended, one operation at a time, in the order written; a division by a
// constant is a multiplication by its nearest extended reciprocal.

AltitudeSizes MeasureAltitudeStrips(int horizontal, int vertical, int width, int length) {
  AltitudeSizes sizes;
  sizes.H = horizontal * (1.0L / 10);
  sizes.V = vertical * (1.0L / 10);
  sizes.Wi = width * (1.0L / 254);  // 254 tenths of a millimetre to the inch
  sizes.Li = length * (1.0L / 254);
  sizes.W = sizes.H * sizes.Wi;
  sizes.L = sizes.V * sizes.Li;
  sizes.Thin = Round(sizes.H * (1.0L / 290));  // line weights follow H alone
  sizes.Medium = 3 * sizes.Thin;
  sizes.Thick = 7 * sizes.Thin;
  sizes.LabelHeight = Round(sizes.L * (1.0L / 30));
  return sizes;
}

int StripEdgeX(const AltitudeSizes& sizes, int k) {
  if (k == 0) {
    return kAltitudeMargin;
  }
  return Round(k * sizes.W + kAltitudeMargin);
}

int StripBottom(const AltitudeSizes& sizes) {
  return Round(sizes.L + kAltitudeMargin);
}

int GraduationY(const AltitudeSizes& sizes, int degree) {
  return Round(sizes.L * degree * (1.0L / 90) + kAltitudeMargin);
}

std::string DegreeText(int degree) {
  if (degree == 0) {
    return " 0";
  }
  return std::to_string(degree) + " ";
}

namespace {

// The bracket is formed first, then multiplied by L, then by 1/90.
int LabelY(const AltitudeSizes& sizes, long double degreesFromLine) {
  return Round(sizes.L * degreesFromLine * (1.0L / 90) + kAltitudeMargin);
}

int LabelX(const AltitudeSizes& sizes, long double stripWidths) {
  return Round(stripWidths * sizes.W + kAltitudeMargin);
}

}  // namespace

std::array<DegreeLabel, 4> DegreeLabels(const AltitudeSizes& sizes, int degree) {
  const long double i = degree;
  return {{
      {0, LabelX(sizes, 1.2L), LabelY(sizes, i - 1.3L)},
      {2700, LabelX(sizes, 5.0L / 6), LabelY(sizes, i - 1.5L)},
      {900, LabelX(sizes, 2.2L), LabelY(sizes, i + 1.4L)},
      {1800, LabelX(sizes, 3.8L), LabelY(sizes, i + 1.4L)},
  }};
}
