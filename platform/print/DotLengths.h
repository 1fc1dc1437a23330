#pragma once
// Lengths in dots of a grid, worked out in integers so that they come out the same on every
// machine.
//
// The rule for millimetres to dots: a length in whole tenths of a millimetre on a grid of whole
// tenths of a dot per inch is the exact quotient length x grid / 2540, rounded to the nearest
// whole dot, ties to even (as the sheets' Round). Two conversions keep their own names, because
// the files they size must not move by a dot:
//   - PaperDots, a paper's edge, rounds ties away from zero. Only Letter's width is ever a tie
//     (2159 tenths at an odd grid: 17 x dpi / 2 dots), and its pages were always the wider.
//   - the sheets' DotsX and DotsY (sheets/PageTiling.h) turn long double millimetres through
//     the 40-bit dots per millimetre of the sheets' arithmetic: lengths that are not whole
//     tenths.

#include <cstdint>

// numerator / denominator (denominator positive, numerator not negative) to the nearest whole
// number, ties to even.
int RoundedQuotient(std::int64_t numerator, std::int64_t denominator);

// Tenths of a millimetre in dots of a grid of tenths of a dot per inch, by the rule above.
int TenthsToDots(std::int64_t tenthsOfMm, std::int64_t tenthsOfDotsPerInch);

// A paper's edge of that many tenths of a millimetre in dots of a whole grid, ties away from
// zero.
int PaperDots(int tenthsOfMm, int dotsPerInch);

// A grid's dots per metre, to the nearest (never a tie: a metre is 5000 / 127 inches), as PNG's
// pHYs and Qt's pictures take it.
int DotsPerMetre(int dotsPerInch);
