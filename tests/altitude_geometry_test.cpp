#include "AltitudeGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The window's positions: resolutions in tenths of a dot per inch, sizes in tenths of a mm.
struct Positions {
  int horizontal, vertical, width, length;
};

constexpr Positions kInitial{3607, 3615, 100, 1710};
constexpr Positions kLargest{32000, 32000, 400, 2400};
constexpr Positions kSmallest{2000, 2000, 70, 700};

AltitudeSizes Measure(const Positions& p) {
  return MeasureAltitudeStrips(p.horizontal, p.vertical, p.width, p.length);
}

TEST(AltitudeSizes, InitialStripIsAbout142By2434Dots) {
  const AltitudeSizes sizes = Measure(kInitial);
  EXPECT_NEAR(static_cast<long double>(sizes.W), 142.0079L, 0.00005L);
  EXPECT_NEAR(static_cast<long double>(sizes.L), 2433.7205L, 0.00005L);
}

TEST(AltitudeSizes, WeightsFollowHAloneAndLabelsThreeDegrees) {
  const struct {
    const char* name;
    Positions positions;
    int thin, labelHeight;
  } cases[] = {
      {"initial settings", kInitial, 1, 81},
      {"thin weight 1.5 rounds to even 2", {4350, 3615, 100, 1710}, 2, 81},
      {"thin weight 2.5 rounds to even 2", {7250, 3615, 100, 1710}, 2, 81},
      {"thin weight 3.5 rounds to even 4", {10150, 3615, 100, 1710}, 4, 81},
      {"thin weight at 200.0 dpi", {2000, 3615, 100, 1710}, 1, 81},
      // L is 1515 and a thirtieth of it 50.5; the reciprocal of 30 lies above a thirtieth.
      {"label height by the nearest reciprocal of 30", {3607, 2020, 100, 1905}, 1, 51},
      {"the width does not weigh", {3607, 3615, 400, 1710}, 1, 81},
      {"vertical resolution does not weigh", {3607, 32000, 100, 1710}, 1, 718},
      {"largest settings", kLargest, 11, 1008},
      {"smallest settings", kSmallest, 1, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AltitudeSizes sizes = Measure(c.positions);
    EXPECT_EQ(sizes.Thin, c.thin);
    EXPECT_EQ(sizes.Medium, 3 * c.thin);
    EXPECT_EQ(sizes.Thick, 7 * c.thin);
    EXPECT_EQ(sizes.LabelHeight, c.labelHeight);
  }
}

TEST(AltitudeStrips, EdgesShareTheirNeighboursCoordinates) {
  const struct {
    const char* name;
    Positions positions;
    std::array<int, kAltitudeStrips + 1> edges;
    int bottom;
  } cases[] = {
      {"initial settings", kInitial, {200, 342, 484, 626, 768}, 2634},
      {"smallest settings", kSmallest, {200, 255, 310, 365, 420}, 751},
      {"largest settings", kLargest, {200, 5239, 10279, 15318, 20357}, 30436},
      // L is exactly 1624.5 only because V x Li is stored; unstored it is above and gives 1825.
      {"stored length decides the lower end's half dot",
       {3607, 2413, 100, 1710},
       {200, 342, 484, 626, 768},
       1824},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AltitudeSizes sizes = Measure(c.positions);
    for (int k = 0; k <= kAltitudeStrips; ++k) {
      EXPECT_EQ(StripEdgeX(sizes, k), c.edges[k]) << "x(" << k << ")";
    }
    EXPECT_EQ(StripBottom(sizes), c.bottom);
  }
}

TEST(AltitudeGraduations, OneDegreeIsL90thsDownFromTheMargin) {
  const struct {
    const char* name;
    Positions positions;
    int degree, y;
  } cases[] = {
      {"degree 0 on the top edge", kInitial, 0, 200},
      {"degree 1", kInitial, 1, 227},
      {"degree 2", kInitial, 2, 254},
      {"degree 3", kInitial, 3, 281},
      {"degree 4", kInitial, 4, 308},
      {"degree 90 on the lower end", kInitial, 90, 2634},
      {"smallest settings, lower end", kSmallest, 90, 751},
      // 2717 in decimal arithmetic, but the stored L is slightly larger: 1558.5 becomes 1559.
      {"stored length lifts a decimal tie", {3607, 9652, 100, 715}, 45, 1559},
      // L x 45 first, then x 1/90; 45 x 1/90 first would give 969.
      {"L times the degree before the ninetieth", {3607, 2286, 100, 1710}, 45, 970},
      // L is exactly 1539 stored; unstored it lies above, and 456.5 would give 457.
      {"stored length decides degree 15", {3607, 2286, 100, 1710}, 15, 456},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GraduationY(Measure(c.positions), c.degree), c.y);
  }
}

TEST(DegreeText, BlankBehindTheDigitsButBeforeTheLoneZero) {
  const struct {
    int degree;
    const char* text;
  } cases[] = {{0, " 0"}, {10, "10 "}, {50, "50 "}, {90, "90 "}};
  for (const auto& c : cases) {
    EXPECT_EQ(DegreeText(c.degree), c.text) << c.degree;
  }
}

TEST(DegreeLabels, TurnUprightFirstThenDownUpAndUpsideDown) {
  const auto labels = DegreeLabels(Measure(kInitial), 10);
  const std::uint16_t angles[] = {0, 2700, 900, 1800};
  for (int copy = 0; copy < 4; ++copy) {
    EXPECT_EQ(labels[copy].Angle, angles[copy]) << "copy " << copy + 1;
  }
}

TEST(DegreeLabels, StandInTheirOwnStrips) {
  const struct {
    const char* name;
    Positions positions;
    int degree;
    std::array<int, 8> xy;  // X and Y of copies 1 to 4
  } cases[] = {
      {"initial settings, 10", kInitial, 10, {370, 435, 318, 430, 512, 508, 740, 508}},
      {"initial settings, 0", kInitial, 0, {370, 165, 318, 159, 512, 238, 740, 238}},
      {"initial settings, 90: copies 3 and 4 below the lower end",
       kInitial,
       90,
       {370, 2599, 318, 2593, 512, 2672, 740, 2672}},
      {"largest settings, 0: copies 1 and 2 above the page",
       kLargest,
       0,
       {6247, -237, 4399, -304, 11287, 670, 19350, 670}},
      {"largest settings, 90",
       kLargest,
       90,
       {6247, 29999, 4399, 29932, 11287, 30907, 19350, 30907}},
      {"smallest settings, 0", kSmallest, 0, {266, 192, 246, 191, 321, 209, 409, 209}},
      // W is 1939.8 in decimal, 5/6 of it 1616.5; the stored W is slightly larger.
      {"stored width lifts copy 2 off a decimal tie",
       {19398, 3615, 254, 1710},
       10,
       {2528, 435, 1817, 430, 4468, 508, 7571, 508}},
      // H x Wi is stored as exactly 165: unstored it is below and copy 2 falls on 337.
      {"stored width decides copy 2",
       {4191, 3615, 100, 1710},
       10,
       {398, 435, 338, 430, 563, 508, 827, 508}},
      // The bracket first, then L: L x ((i - 1.5) x 1/90) gives 115.
      {"bracket times L before the ninetieth",
       {3607, 7620, 100, 1710},
       0,
       {370, 126, 318, 114, 512, 280, 740, 280}},
      // Each of these falls one dot off when the constant is a double instead of extended.
      {"1.3 is the extended constant",
       {3607, 2100, 100, 1270},
       10,
       {370, 302, 318, 299, 512, 333, 740, 333}},
      {"1.4 is the extended constant",
       {3607, 2050, 100, 1270},
       40,
       {370, 641, 318, 638, 512, 672, 740, 672}},
      {"1.2 is the extended constant",
       {2025, 3615, 127, 1710},
       10,
       {322, 435, 284, 430, 423, 508, 585, 508}},
      {"5/6 is the extended constant",
       {2020, 3615, 381, 1710},
       10,
       {564, 435, 452, 430, 867, 508, 1351, 508}},
      {"3.8 is the extended constant",
       {2025, 3615, 254, 1710},
       10,
       {443, 435, 369, 430, 646, 508, 970, 508}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto labels = DegreeLabels(Measure(c.positions), c.degree);
    for (int copy = 0; copy < 4; ++copy) {
      EXPECT_EQ(labels[copy].X, c.xy[2 * copy]) << "copy " << copy + 1;
      EXPECT_EQ(labels[copy].Y, c.xy[2 * copy + 1]) << "copy " << copy + 1;
    }
  }
}

}  // namespace
