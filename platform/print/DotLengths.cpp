#include "DotLengths.h"

namespace {

// Tenths of a millimetre by tenths of a dot per inch, to a dot: 254 tenths an inch, ten times.
constexpr std::int64_t kTenthsByTenthsPerDot = 2540;

}  // namespace

int RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t whole = numerator / denominator;
  const std::int64_t twice = 2 * (numerator % denominator);
  if (twice > denominator || (twice == denominator && whole % 2 != 0)) {
    return static_cast<int>(whole + 1);
  }
  return static_cast<int>(whole);
}

int TenthsToDots(std::int64_t tenthsOfMm, std::int64_t tenthsOfDotsPerInch) {
  return RoundedQuotient(tenthsOfMm * tenthsOfDotsPerInch, kTenthsByTenthsPerDot);
}

int PaperDots(int tenthsOfMm, int dotsPerInch) {
  const std::int64_t twice = 2 * std::int64_t{tenthsOfMm} * dotsPerInch * 10;
  return static_cast<int>((twice + kTenthsByTenthsPerDot) / (2 * kTenthsByTenthsPerDot));
}

int DotsPerMetre(int dotsPerInch) {
  return RoundedQuotient(std::int64_t{dotsPerInch} * 5000, 127);
}
