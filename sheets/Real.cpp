#include "Real.h"

#include <cfenv>
#include <cstdlib>

long double RoundTo40Bits(long double x) {
  if (x == 0.0L || !std::isfinite(x)) {
    return x;
  }
  int exponent = 0;
  const long double fraction = std::frexp(x, &exponent);  // 0.5 <= |fraction| < 1
  // Scaled to 40 integer bits the value is exact in 64; round() takes ties away from zero.
  const long double scaled = std::round(std::ldexp(fraction, 40));
  return std::ldexp(scaled, exponent - 40);
}

int Round(long double x) {
  // rint follows the rounding mode, which the program never changes from to-nearest-even.
  return static_cast<int>(std::rint(x));
}

long double TextToExtended(const char* text) {
  return std::strtold(text, nullptr);
}
