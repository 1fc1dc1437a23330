/*
 * Tests storage at 40 significant bits, rounding to int and text conversion at the values where a
 * single bit decides the result. Ties are built from powers of two, and sheet arithmetic such as
 * 256.6 * 7.5 shows where storing a value changes the outcome. Comparisons are exact, because an
 * error in the last bit is what they look for.
 */
#include "Real.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr long double kOne = 1.0L;
const long double kHalfUlp40 = std::ldexp(1.0L, -40);  // half a unit of the 40th bit at 1
const long double kUlp40 = std::ldexp(1.0L, -39);
// The last place of a 64-bit significand at 1. With a 53-bit long double, 1 + 2^-40 - 2^-63 would
// round back to the tie itself.
const long double kUlp64 = std::ldexp(1.0L, -63);

struct StoreCase {
  const char* name;
  long double input;
  long double stored;
};

TEST(Real, StoresFortySignificantBitsTiesAwayFromZero) {
  const StoreCase cases[] = {
      {"exact value kept", 1.5L, 1.5L},
      {"tie goes away from zero, not to even", kOne + kHalfUlp40, kOne + kUlp40},
      {"negative tie goes away from zero", -(kOne + kHalfUlp40), -(kOne + kUlp40)},
      {"just below a tie goes down", kOne + kHalfUlp40 - kUlp64, kOne},
      {"just above a tie goes up", kOne + kHalfUlp40 + kUlp64, kOne + kUlp40},
      {"tie whose even neighbour is above", kOne + 3 * kHalfUlp40, kOne + 2 * kUlp40},
      {"carry into the next binade", 2.0L - kHalfUlp40 / 2, 2.0L},
      {"zero", 0.0L, 0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<long double>(Real(c.input)), c.stored);
  }
}

TEST(Real, StoredValueHasAtMostFortySignificantBits) {
  for (int position = 2000; position <= 32000; position += 37) {
    const long double stored = Real(position * 0.1L);
    int exponent = 0;
    // frexp gives a fraction in [0.5, 1), so times 2^40 a value of at most 40 significant bits
    // becomes a whole number.
    const long double scaled = std::ldexp(std::frexp(stored, &exponent), 40);
    EXPECT_EQ(scaled, std::trunc(scaled)) << position;
  }
}

TEST(Real, StorageDecidesHalfDots) {
  // H 256.6 stored, times 7.5, stored again: exactly 1924.5, so the frame's right edge is 1974.
  const Real h = TextToExtended("256.6");
  const Real widthDots = h * 7.5L;
  EXPECT_EQ(static_cast<long double>(widthDots), 1924.5L);
  // 1974.5 is a tie and goes to the even 1974; a product left slightly above 1924.5 would give
  // 1975.
  EXPECT_EQ(Round(widthDots + 50), 1974);
}

TEST(Real, StoringAnOffsetMakesItExact) {
  // 15 tan 45 degrees - 10 lies just below 5 in extended precision; stored, it is exactly 5.
  const long double theta = (45 * kPi) * (1.0L / 180);
  const long double unstored = 15 * std::tan(theta) - 10;
  EXPECT_LT(unstored, 5.0L);
  const Real stored = unstored;
  EXPECT_EQ(static_cast<long double>(stored), 5.0L);
}

TEST(Round, NearestIntegerTiesToEven) {
  const struct {
    long double input;
    int expected;
  } cases[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},          {3.5L, 4},
               {-0.5L, 0},  {-1.5L, -2}, {1857.5L, 1858},    {1974.5L, 1974},
               {72.5L, 72}, {73.5L, 74}, {2.5L - kUlp64, 2}, {2.5L + 4 * kUlp64, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.input), c.expected) << static_cast<double>(c.input);
  }
}

TEST(TextToExtended, SkipsLeadingBlanks) {
  EXPECT_EQ(TextToExtended(" 360.7"), TextToExtended("360.7"));
  // 360.7 has no finite binary form, so equality here shows that the result keeps more than 40
  // bits.
  EXPECT_EQ(TextToExtended(" 360.7"), 360.7L);
  EXPECT_EQ(TextToExtended("3200.0"), 3200.0L);
}

}  // namespace
