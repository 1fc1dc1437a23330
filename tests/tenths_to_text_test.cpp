/*
 * Checks TenthsToText against a table of positions in tenths; the longest values fill all six
 * characters, and the streamed position names a row that fails.
 */
#include "TenthsToText.h"

#include <gtest/gtest.h>

TEST(TenthsToText, OneDecimalRightAlignedInSixCharacters) {
  const struct {
    int position;
    const char* text;
  } cases[] = {
      {2000, " 200.0"},  {3607, " 360.7"},  {3615, " 361.5"}, {9999, " 999.9"},
      {10000, "1000.0"}, {32000, "3200.0"}, {70, "   7.0"},   {100, "  10.0"},
      {400, "  40.0"},   {700, "  70.0"},   {1710, " 171.0"}, {2400, " 240.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TenthsToText(c.position), c.text) << c.position;
  }
}
