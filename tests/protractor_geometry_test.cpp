/*
 * Checks the arithmetic of a protractor spread over four sheets, from the resolution texts to the
 * dots where rays start and end, without printing anything. MeasureProtractor turns two texts into
 * sizes, a ProtractorJob is built on those sizes, and a ProtractorRays walks one sheet of that job
 * ray by ray. The broadest check, JobIsContinuous, works out the ideal places on its own from
 * angle and sheet position, then matches the walks along the edges that sheets share. Other tests
 * pin the half-dot cases, where stored precision and rounding to even decide the result.
 */
#include "ProtractorGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "TenthsToText.h"

namespace {

struct SizesCase {
  const char* name;
  const char* horizontal;
  const char* vertical;
  int right, bottom, thin, medium, thick, fontHeight, linePitch;
};

TEST(ProtractorSizes, FollowTheResolutionTexts) {
  // The frame starts at dot 50, so 360.7 puts the right edge at 50 + 7.5 x 360.7 = 2755.25, or
  // 2755, and 361.5 puts the bottom at 50 + 10 x 361.5 = 3665. Font height is a fifth of V and
  // line pitch a quarter: 362.5 gives 72.5, rounded to 72, and 90.625, rounded to 91. Medium and
  // thick are 3 and 7 times the rounded thin weight, hence 2, 6, 14 at 435.0.
  const SizesCase cases[] = {
      {"initial setting, as the window shows it", " 360.7", " 361.5", 2755, 3665, 1, 3, 7, 72, 90},
      {"no leading blanks", "360.7", "361.5", 2755, 3665, 1, 3, 7, 72, 90},
      {"many leading blanks", "    360.7", "   361.5", 2755, 3665, 1, 3, 7, 72, 90},
      // 256.6 x 7.5 stored is exactly 1924.5; unstored it lies just above and would give 1975.
      {"stored width decides the half dot", " 256.6", " 361.5", 1974, 3665, 1, 3, 7, 72, 90},
      {"thin weight 1.5 rounds to even 2; right edge 3312.5 to 3312", " 435.0", " 361.5", 3312,
       3665, 2, 6, 14, 72, 90},
      {"thin weight 2.5 rounds to even 2; right edge 5487.5 to 5488", " 725.0", " 361.5", 5488,
       3665, 2, 6, 14, 72, 90},
      {"thin weight just below 1.5", " 434.9", " 361.5", 3312, 3665, 1, 3, 7, 72, 90},
      {"font height 72.5 rounds to even 72", " 360.7", " 362.5", 2755, 3675, 1, 3, 7, 72, 91},
      {"font height 73.5 rounds to even 74", " 360.7", " 367.5", 2755, 3725, 1, 3, 7, 74, 92},
      {"weights follow H alone", " 360.7", "3200.0", 2755, 32050, 1, 3, 7, 640, 800},
      {"lowest setting", " 200.0", " 200.0", 1550, 2050, 1, 3, 7, 40, 50},
      {"highest setting", "3200.0", "3200.0", 24050, 32050, 11, 33, 77, 640, 800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProtractorSizes sizes = MeasureProtractor(c.horizontal, c.vertical);
    EXPECT_EQ(sizes.Right, c.right);
    EXPECT_EQ(sizes.Bottom, c.bottom);
    EXPECT_EQ(sizes.Thin, c.thin);
    EXPECT_EQ(sizes.Medium, c.medium);
    EXPECT_EQ(sizes.Thick, c.thick);
    EXPECT_EQ(sizes.FontHeight, c.fontHeight);
    EXPECT_EQ(sizes.LinePitch, c.linePitch);
  }
}

TEST(ProtractorSizes, ResolutionIsStoredAsAReal) {
  const ProtractorSizes sizes = MeasureProtractor(" 360.7", " 361.5");
  // Both sides are widened to long double so that the comparison itself rounds nothing. 361.5 has
  // a short binary form and survives storing, so only H can show the loss checked last.
  EXPECT_EQ(static_cast<long double>(sizes.H), static_cast<long double>(Real(360.7L)));
  EXPECT_EQ(static_cast<long double>(sizes.V), static_cast<long double>(Real(361.5L)));
  EXPECT_NE(static_cast<long double>(sizes.H), 360.7L) << "360.7 needs more than 40 bits";
}

TEST(ProtractorOffsets, StoredOffsetDecidesTheHalfDot) {
  // Sheet 4, ray 45: 15 x tan 45 - 10 lies just below 5 in extended; stored it is exactly 5,
  // so at V 361.5 the end is Round(1857.5) = 1858 rather than 1857.
  const long double unstored = 15 * tanl(RayAngle(45)) - 10;
  // If the unstored value were already 5, the next check would pass with or without storing and
  // prove nothing, so the test stops here.
  ASSERT_LT(unstored, 5.0L);
  EXPECT_EQ(static_cast<long double>(RightEdgeOffset(4, 45)), 5.0L);
}

TEST(ProtractorOffsets, RayNinetyMeetsTheBottomEdgesAtTheLeftEdge) {
  // Pi is rounded, so this cotangent may be a tiny number instead of zero. Below 1e-18 it moves an
  // end 20 inches down, at 3200 dots per inch, by far less than a dot.
  EXPECT_LT(std::fabs(Cotangent(RayAngle(90))), 1e-18L);
  const ProtractorSizes sizes = MeasureProtractor("3200.0", "3200.0");
  ProtractorJob job(sizes);
  // Sheets 1 and 3 form the left column, where ray 90 runs down the left edge. Both points are
  // overwritten at each step, so after the loop they hold the last ray.
  for (const int sheet : {1, 3}) {
    SCOPED_TRACE(sheet);
    DotPoint start;
    DotPoint end;
    for (ProtractorRays ray(job, sheet); ray.Next();) {
      start = ray.Start();
      end = ray.End();
      EXPECT_LE(ray.Degree(), 90);
    }
    EXPECT_EQ(start.X, kProtractorFrameOffset);
    EXPECT_EQ(end, (DotPoint{kProtractorFrameOffset, sizes.Bottom}));
  }
}

// One ray as the walk of a sheet gives it.
struct WalkedRay {
  int degree;
  TRayEdge edge;
  DotPoint start;
  DotPoint end;
};

struct SheetRuns {
  int firstRight, lastRight;  // degrees of the run that ends on the right edge
  int firstBottom, lastBottom;
};

// Where each sheet sits in the quarter plane, inches.
struct SheetPlace {
  long double x0, y0;
};

// The runs split at the angle of a sheet's bottom right corner, measured from the centre. For
// sheet 1 that is atan(10 / 7.5) = 53.1 degrees, so 53 still ends on the right and 54 on the
// bottom; for sheet 2 it is atan(10 / 15) = 33.7. Resolution plays no part, as the split is made
// in inches.
const SheetRuns kRuns[kProtractorSheets + 1] = {
    {}, {0, 53, 54, 90}, {0, 33, 34, 53}, {54, 69, 70, 90}, {34, 53, 54, 69}};
// Entry 0 is filler that lets the sheet number serve as index. Sheet 4 starts at (7.5, 10), so its
// right edge lies 15 inches from the centre and its bottom 20.
const SheetPlace kPlaces[kProtractorSheets + 1] = {
    {}, {0.0L, 0.0L}, {7.5L, 0.0L}, {0.0L, 10.0L}, {7.5L, 10.0L}};

std::string Describe(int sheet, const WalkedRay& ray) {
  std::ostringstream out;
  out << "sheet " << sheet << " ray " << ray.degree << " (" << ray.start.X << ", " << ray.start.Y
      << ") to (" << ray.end.X << ", " << ray.end.Y << ")";
  return out.str();
}

// Whether a dot is the rounding of an exact coordinate: within half a dot, give or take.
bool Near(int dot, long double exact) {
  // On a tie both neighbours pass: 1857.5 accepts 1857 and 1858. The extra 1e-6 covers the small
  // shift between stored values and the extended ones used for the ideal place.
  return std::fabs(dot - exact) <= 0.5L + 1e-6L;
}

// Walks a whole job and checks every ray: its run, where it meets the frame, and that a ray
// leaving one sheet through a shared edge starts at the same dot on the sheet beyond.
::testing::AssertionResult JobIsContinuous(int horizontal, int vertical) {
  const ProtractorSizes sizes = MeasureProtractor(TenthsToText(horizontal), TenthsToText(vertical));
  // The ideal places use the resolution in extended precision rather than sizes.H and sizes.V, so
  // a fault in the stored values cannot hide in both sides of a comparison.
  const long double h = horizontal / 10.0L;
  const long double v = vertical / 10.0L;
  ProtractorJob job(sizes);
  std::vector<WalkedRay> walked[kProtractorSheets + 1];
  for (int sheet = 1; sheet <= kProtractorSheets; ++sheet) {
    for (ProtractorRays ray(job, sheet); ray.Next();) {
      const DotPoint start = ray.Start();
      walked[sheet].push_back({ray.Degree(), ray.Edge(), start, ray.End()});
      // Sheet 1 has the longest walk, rays 0 to 90, which is 91. A 92nd ray means that Next does
      // not stop, and without this exit the loop would fill memory.
      if (walked[sheet].size() > 91) {
        return ::testing::AssertionFailure() << "sheet " << sheet << " never ends";
      }
    }
  }
  for (int sheet = 1; sheet <= kProtractorSheets; ++sheet) {
    const SheetRuns& runs = kRuns[sheet];
    const SheetPlace& place = kPlaces[sheet];
    const std::size_t count = runs.lastBottom - runs.firstRight + 1;
    // The join check below finds a ray by subtracting the sheet's first degree from its own, so a
    // short walk has to be turned away before that indexing.
    if (walked[sheet].size() != count) {
      return ::testing::AssertionFailure()
             << "sheet " << sheet << " has " << walked[sheet].size() << " rays, not " << count;
    }
    for (std::size_t k = 0; k < count; ++k) {
      const WalkedRay& ray = walked[sheet][k];
      const int degree = runs.firstRight + static_cast<int>(k);
      const TRayEdge edge = degree <= runs.lastRight ? TRayEdge::Right : TRayEdge::Bottom;
      if (ray.degree != degree || ray.edge != edge) {
        return ::testing::AssertionFailure()
               << Describe(sheet, ray) << ": expected ray " << degree << " to end on the "
               << (edge == TRayEdge::Right ? "right" : "bottom") << " edge";
      }
      const long double angle = degree * kPi / 180;
      bool onFrame = false;
      if (edge == TRayEdge::Right) {
        // The tangent gives inches below the centre and y0 takes off the sheets above: sheet 4,
        // ray 45 is 15 - 10 = 5 inches down. The range test also rejects a dot just outside the
        // frame that Near would accept.
        const long double y = 50 + v * ((place.x0 + 7.5L) * tanl(angle) - place.y0);
        onFrame = ray.end.X == sizes.Right && Near(ray.end.Y, y) && ray.end.Y >= 50 &&
                  ray.end.Y <= sizes.Bottom;
      } else {
        // Sheet 4, ray 69 at H 360.7: 20 / tan 69 - 7.5 = 0.177 inches, so x is about 113.95 and
        // the dot 114. Ray 0 belongs to a right-edge run, so the tangent here is not zero.
        const long double x = 50 + h * ((place.y0 + 10) / tanl(angle) - place.x0);
        onFrame = ray.end.Y == sizes.Bottom && Near(ray.end.X, x) && ray.end.X >= 50 &&
                  ray.end.X <= sizes.Right;
      }
      if (!onFrame) {
        return ::testing::AssertionFailure() << Describe(sheet, ray) << ": end off the frame";
      }
      // Rays begin on an arc of 3.75 inches around the centre, scaled by H across and V down, so
      // in dots it is an ellipse whenever the two differ.
      if (sheet == 1 && !(Near(ray.start.X, 50 + h * 3.75L * cosl(angle)) &&
                          Near(ray.start.Y, 50 + v * 3.75L * sinl(angle)))) {
        return ::testing::AssertionFailure() << Describe(sheet, ray) << ": not at 3.75 in";
      }
    }
  }
  // Each shared edge: the sheet the rays leave, the sheet they enter, and the entering rays.
  const struct {
    int from, to;
    TRayEdge edge;
    int first, last;
  } joins[] = {
      {1, 2, TRayEdge::Right, 0, 53},
      {1, 3, TRayEdge::Bottom, 54, 90},
      {2, 4, TRayEdge::Bottom, 34, 53},
      {3, 4, TRayEdge::Right, 54, 69},
  };
  for (const auto& join : joins) {
    for (int degree = join.first; degree <= join.last; ++degree) {
      const WalkedRay& out = walked[join.from][degree - kRuns[join.from].firstRight];
      const WalkedRay& in = walked[join.to][degree - kRuns[join.to].firstRight];
      // Crossing an edge keeps the coordinate along it and resets the other to 50, the frame's
      // first dot. The comparison is exact, since even one dot would show as a step in the ray.
      const DotPoint expected =
          join.edge == TRayEdge::Right ? DotPoint{50, out.end.Y} : DotPoint{out.end.X, 50};
      if (in.start != expected) {
        return ::testing::AssertionFailure()
               << Describe(join.from, out) << " continues as " << Describe(join.to, in);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ProtractorRays, RunsAndSharedEdgesHoldOverTheWholeRange) {
  std::vector<std::pair<int, int>> pairs = {
      {3607, 3615}, {2000, 2000}, {32000, 32000}, {2000, 32000}, {32000, 2000},
      {2566, 3615}, {4350, 3625}, {7250, 3675},   {4349, 2001},  {31999, 2999},
  };
  // Strides prime to the range, so that the tenths run through odd and even values alike.
  for (int k = 0; k < 400; ++k) {
    // The remainder keeps both values within 2000 to 32000, both ends included. For k = 1 the pair
    // is 9919 and 16739.
    pairs.emplace_back(2000 + (k * 7919) % 30001, 2000 + (k * 104729 + 13) % 30001);
  }
  for (const auto& [horizontal, vertical] : pairs) {
    EXPECT_TRUE(JobIsContinuous(horizontal, vertical))
        << "H " << TenthsToText(horizontal) << ", V " << TenthsToText(vertical);
  }
}

TEST(ProtractorRays, EveryCopyOfASheetWalksTheSameRays) {
  ProtractorJob job(MeasureProtractor(" 360.7", " 361.5"));
  for (int sheet = 1; sheet <= kProtractorSheets; ++sheet) {
    SCOPED_TRACE(sheet);
    // Both walks share one job, so anything the first leaves behind in it must not alter the
    // second. Each ray adds five numbers, so a differing ray count fails the comparison too.
    std::vector<std::vector<int>> copies(2);
    for (auto& copy : copies) {
      for (ProtractorRays ray(job, sheet); ray.Next();) {
        const DotPoint start = ray.Start();
        const DotPoint end = ray.End();
        copy.insert(copy.end(), {ray.Degree(), start.X, start.Y, end.X, end.Y});
      }
    }
    EXPECT_EQ(copies[0], copies[1]);
  }
}

}  // namespace
