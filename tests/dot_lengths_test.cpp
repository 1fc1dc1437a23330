#include "DotLengths.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <cmath>
#include <cstdint>

#include "PaperSizes.h"

namespace {

// The grids each conversion can be given: whole dots per inch of file pages, and tenths of a
// dot per inch of a resolution pair.
constexpr int kCoarsestGrid = 72;
constexpr int kFinestGrid = 4800;
constexpr int kFewestTenths = 2000;
constexpr int kMostTenths = 32000;
constexpr int kWidestMargin = 500;  // tenths of a millimetre

struct QuotientCase {
  const char* name;
  std::int64_t numerator;
  std::int64_t denominator;
  int expected;
};

TEST(DotLengths, RoundedQuotientIsNearestWithTiesToEven) {
  const QuotientCase cases[] = {
      {"zero", 0, 7, 0},
      {"below a half goes down", 1, 3, 0},
      {"above a half goes up", 2, 3, 1},
      {"tie to the even below", 5, 2, 2},
      {"tie to the even above", 7, 2, 4},
      {"exact", 254 * 300, 254, 300},
      {"large exact products", std::int64_t{2970} * 32000, 2540, 37417},
  };
  for (const QuotientCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundedQuotient(c.numerator, c.denominator), c.expected);
  }
}

struct LengthCase {
  const char* name;
  int tenthsOfMm;
  int grid;  // TenthsToDots: tenths of a dot per inch; PaperDots: dots per inch
  int rule;
  int paper;
};

// The two conversions part only at a tie: the rule takes the even dot, a paper's edge the
// dot away from zero.
TEST(DotLengths, TiesGoToEvenByTheRuleAndAwayOnAPapersEdge) {
  const LengthCase cases[] = {
      {"A4's width at 300: 2480.31", 2100, 300, 2480, 2480},
      {"A4's height at 300: 3507.87", 2970, 300, 3508, 3508},
      {"Letter's height is whole inches", 2794, 301, 3311, 3311},
      {"Letter's width at 300: whole", 2159, 300, 2550, 2550},
      {"Letter's width at 301: 2558.5", 2159, 301, 2558, 2559},
      {"Letter's width at 303: 2575.5", 2159, 303, 2576, 2576},
      {"12.7 mm at 301: 150.5", 127, 301, 150, 151},
      {"38.1 mm at 301: 451.5", 381, 301, 452, 452},
      {"none", 0, 4800, 0, 0},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TenthsToDots(c.tenthsOfMm, c.grid * 10), c.rule);
    EXPECT_EQ(PaperDots(c.tenthsOfMm, c.grid), c.paper);
  }
}

// A paper's edges were lround(millimetres x dpi / 25.4) in doubles: the same at every grid.
TEST(DotLengths, PaperDotsAgreeWithTheDoubleFormulaAtEveryGrid) {
  for (const TPaper paper : {TPaper::A4, TPaper::Letter}) {
    for (const double millimetres :
         {PaperSize(paper).Width / 10.0, PaperSize(paper).Height / 10.0}) {
      const int tenths = static_cast<int>(std::lround(millimetres * 10));
      for (int dpi = 1; dpi <= 4 * kFinestGrid; ++dpi) {
        const auto former = static_cast<int>(std::lround(millimetres * dpi / 25.4));
        ASSERT_EQ(PaperDots(tenths, dpi), former) << millimetres << " mm at " << dpi;
      }
    }
  }
}

// A margin on a file page was (margin x dpi) / 254 in tenths, ties to even; a resolution
// pair's margin and paper (length x tenths) / 2540: the rule gives both over every margin and
// grid the exporter takes.
TEST(DotLengths, TheRuleAgreesWithTheMarginAndTraceQuotients) {
  for (int margin = 0; margin <= kWidestMargin; ++margin) {
    for (int dpi = kCoarsestGrid; dpi <= kFinestGrid; ++dpi) {
      ASSERT_EQ(TenthsToDots(margin, dpi * 10), RoundedQuotient(std::int64_t{margin} * dpi, 254))
          << margin << " tenths at " << dpi;
    }
  }
  for (const TPaper paper : {TPaper::A4, TPaper::Letter}) {
    for (const int tenths : {PaperSize(paper).Width, PaperSize(paper).Height}) {
      for (int grid = kFewestTenths; grid <= kMostTenths; ++grid) {
        const std::int64_t product = std::int64_t{tenths} * grid;
        // Nearest, ties to even, worked out apart from RoundedQuotient.
        const std::int64_t below = product / 2540;
        const std::int64_t twice = 2 * (product - below * 2540);
        const std::int64_t expected =
            twice > 2540 || (twice == 2540 && below % 2 == 1) ? below + 1 : below;
        ASSERT_EQ(TenthsToDots(tenths, grid), expected) << tenths << " tenths at " << grid;
      }
    }
  }
}

// Dots per metre were written as lround(dpi / 0.0254), lround(dpi x 1000 / 25.4) and
// qRound(dpi / 0.0254): all three are the exact quotient, never a tie, far past any grid.
TEST(DotLengths, DotsPerMetreAgreesWithEveryFormerFormula) {
  EXPECT_EQ(DotsPerMetre(72), 2835);
  EXPECT_EQ(DotsPerMetre(300), 11811);
  EXPECT_EQ(DotsPerMetre(600), 23622);
  for (int dpi = 1; dpi <= 100000; ++dpi) {
    const int expected = DotsPerMetre(dpi);
    ASSERT_EQ(static_cast<int>(std::lround(dpi / 0.0254)), expected) << dpi;
    ASSERT_EQ(static_cast<int>(std::lround(dpi * 1000.0 / 25.4)), expected) << dpi;
    ASSERT_EQ(qRound(dpi / 0.0254), expected) << dpi;
  }
}

TEST(PaperSizes, AreTheStandardsOwn) {
  EXPECT_STREQ(PaperSize(TPaper::A4).Name, "A4");
  EXPECT_EQ(PaperSize(TPaper::A4).Width, 2100);
  EXPECT_EQ(PaperSize(TPaper::A4).Height, 2970);
  EXPECT_STREQ(PaperSize(TPaper::Letter).Name, "Letter");
  // 8.5 by 11 inches, 254 tenths of a millimetre each.
  EXPECT_EQ(PaperSize(TPaper::Letter).Width * 2, 17 * 254);
  EXPECT_EQ(PaperSize(TPaper::Letter).Height, 11 * 254);
}

}  // namespace
