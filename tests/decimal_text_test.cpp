/*
 * Checks TrimmedDecimal three ways: against a table of written-out spellings, against printf's
 * output trimmed by TrimmedPrintf over many random values, and with a comma as the locale's
 * decimal separator. TrimmedPrintf follows the current locale and looks for a point, so the random
 * comparison needs LC_NUMERIC to be one that prints a point.
 */
#include "DecimalText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <random>
#include <string>

namespace {

struct DecimalCase {
  const char* name;
  long double value;
  int decimals;
  const char* expected;
};

TEST(DecimalText, TrimsZerosAndThePoint) {
  const DecimalCase cases[] = {
      {"a half", 12.5L, 3, "12.5"},
      {"whole", 2.0L, 3, "2"},
      {"zero", 0.0L, 3, "0"},
      {"negative zero", -0.0L, 3, "0"},
      {"negative, rounding to zero", -0.0004L, 3, "0"},
      {"negative", -3.25L, 3, "-3.25"},
      {"rounds to nearest", 1.23456789L, 5, "1.23457"},
      {"an exact tie goes to even, down", 0.0625L, 3, "0.062"},
      {"an exact tie goes to even, up", 0.1875L, 3, "0.188"},
      {"a carry into the units", 9.9996L, 3, "10"},
      {"zeros before the point stay", 1200.0L, 6, "1200"},
      {"a millionth", 0.000001L, 6, "0.000001"},
      {"no decimals", 7.5L, 0, "8"},
      {"large", 1e20L, 3, "100000000000000000000"},
  };
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TrimmedDecimal(c.value, c.decimals), c.expected);
  }
}

// What printf wrote, trimmed: the PDF's and the whole drawing's numbers were made so.
std::string TrimmedPrintf(long double value, int decimals) {
  char text[128];
  std::snprintf(text, sizeof(text), "%.*Lf", decimals, value);
  std::string number = text;
  // Needs at least one decimal, as the callers here give: the point then stops the erasing, so
  // "1200.000" becomes "1200." and keeps its own zeros.
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') {
    number.pop_back();
  }
  // A small negative value prints as "-0.000" and is trimmed to "-0", which must compare equal to
  // a plain zero.
  return number == "-0" ? "0" : number;
}

TEST(DecimalText, SpellsAsPrintfInTheCLocale) {
  // The fixed seed repeats the same values on every run of one build, so a failure can be
  // reproduced.
  std::mt19937_64 random(33);
  std::uniform_real_distribution<double> spread(-500000.0, 500000.0);
  std::uniform_int_distribution<long long> micrometres(-400000000, 400000000);
  for (int k = 0; k < 100000; ++k) {
    const double value = spread(random);
    // Micrometres as the whole drawing turns them into millimetres, in long double.
    const long double millimetres = micrometres(random) / 1000.0L;
    for (const int decimals : {3, 5, 6}) {
      ASSERT_EQ(TrimmedDecimal(value, decimals), TrimmedPrintf(value, decimals)) << value;
      ASSERT_EQ(TrimmedDecimal(millimetres, decimals), TrimmedPrintf(millimetres, decimals))
          << static_cast<double>(millimetres);
    }
  }
}

TEST(DecimalText, KeepsThePointInACommaLocale) {
  // Copied into a string because the next setlocale call may overwrite the text the pointer leads
  // to.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "no de_DE.UTF-8 locale";
  }
  const std::string spelt = TrimmedDecimal(-1234.5L, 3);
  // Restored before the check, so the locale is back even when the expectation fails.
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(spelt, "-1234.5");
}

}  // namespace
