// The vernier: n = division / reads divisions spanning exactly n - 1 of the main scale's, its
// reading ends on the ring's reading circle or along the tape's edge, and the combinations that
// make no vernier refused with one line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ExporterRuns.h"
#include "VernierGeometry.h"

namespace {

// Dots per millimetre at 600 dots per inch, about 23.62; it must agree with the resolution that
// Settings asks for.
constexpr long double kDotsPerMm = 600 / 25.4L;

// One circle to measure the vernier on. Exactly one of Diameter and Circumference is nonzero, both
// in tenths of a millimetre, and a zero Circumference marks the case as a ring.
struct VernierCase {
  const char* Name;
  int Diameter;
  int Circumference;
  TScaleUnit Unit;
  // Division and Reads share a unit, tenths of a degree or minutes of an hour, so their quotient
  // is the number of vernier divisions.
  int Division;
  int Reads;
  // The main division as an angle, written out by hand so that the test does not lean on the code
  // it checks: with 24 hours to the circle an hour is 15 degrees, so 10 minutes are 2.5.
  long double DivisionDegrees;
};

constexpr VernierCase kCases[] = {
    {"a 457.2 mm ring of degrees read to a tenth", 4572, 0, TScaleUnit::Degrees, 10, 1, 1},
    {"a 3 m ring of half degrees read to a tenth", 30000, 0, TScaleUnit::Degrees, 5, 1, 0.5L},
    {"a 200 mm ring of 5 degrees read to a half", 2000, 0, TScaleUnit::Degrees, 50, 25, 5},
    {"an hour ring of 10 minutes read to a minute", 2540, 0, TScaleUnit::Hours, 10, 1, 2.5L},
    {"an hour ring of 20 minutes read to 2", 1500, 0, TScaleUnit::Hours, 20, 2, 5},
    {"a tape of degrees read to a fifth", 0, 14363, TScaleUnit::Degrees, 10, 2, 1},
    {"a tape of hours read to a minute", 0, 8000, TScaleUnit::Hours, 5, 1, 1.25L},
};

TVernierSettings Settings(const VernierCase& c) {
  TVernierSettings settings;
  // In tenths of a dot per inch: 6000 is 600.
  settings.Pages.DotsPerInchHor = 6000;
  settings.Pages.DotsPerInchVer = 6000;
  settings.Diameter = c.Diameter;
  settings.Circumference = c.Circumference;
  settings.Marks.Unit = c.Unit;
  settings.Marks.Division = c.Division;
  settings.Reads = c.Reads;
  return settings;
}

TEST(VernierSheet, NDivisionsSpanExactlyNMinusOneMainDivisions) {
  for (const VernierCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const TVernierSettings settings = Settings(c);
    const TVernierSizes sizes = MeasureVernier(settings);
    // 10 / 1 gives ten divisions, 50 / 25 gives two; each case must divide without remainder.
    const int n = c.Division / c.Reads;
    ASSERT_EQ(sizes.Divisions, n);
    const std::vector<TScaleMark> marks = DrawVernier(settings, sizes).Marks;
    // One more graduation than divisions, since both ends are marked.
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(n + 1));
    const bool arc = c.Circumference == 0;
    // Tenths of a millimetre across to millimetres of radius: 4572 gives 228.6.
    const long double radius = c.Diameter / 20.0L;
    // Millimetres of reading edge to one degree: about 3.99 for the 457.2 mm ring, and 14363 /
    // 3600, also about 3.99, for the first tape.
    const long double perDegree =
        arc ? radius * 3.141592653589793238L / 180 : c.Circumference / 3600.0L;
    // Each reading end, measured along the reading edge from the 0 index in mm of the edge:
    // on the ring by its angle round the centre, the sheet's dot (0, 0).
    const auto along = [&](TSheetDot dot) {
      const long double x = dot.X / kDotsPerMm;
      const long double y = dot.Y / kDotsPerMm;
      // The angle is zero towards negative y and grows towards positive x. Its jump from plus to
      // minus half a turn lies at positive y, so the vernier must stay clear of that side.
      return arc ? std::atan2(x, -y) * radius : y;
    };
    // Distances are taken from graduation 0, wherever on the edge the sheet puts it.
    const long double zero = along(marks[0].Reading);
    for (int j = 0; j <= n; ++j) {
      // Each vernier division is (n - 1) / n of a main one. In the first case n is 10, so
      // graduation 1 belongs at 0.9 degrees, about 3.59 mm along the edge, and graduation 10 at 9
      // degrees.
      const long double expected = j * (n - 1) * c.DivisionDegrees / n * perDegree;
      EXPECT_LE(std::fabs((along(marks[j].Reading) - zero) - expected) * kDotsPerMm, 1.0L)
          << "vernier graduation " << j;
      if (arc) {
        // Both coordinates are rounded to dots, so the radius is allowed one dot of error, as the
        // distance along the edge is.
        const long double r = std::hypot(marks[j].Reading.X, marks[j].Reading.Y) / kDotsPerMm;
        EXPECT_LE(std::fabs(r - radius) * kDotsPerMm, 1.0L) << "on the reading circle, " << j;
        EXPECT_GT(std::hypot(marks[j].Inner.X, marks[j].Inner.Y) / kDotsPerMm, radius)
            << "outward, " << j;
      } else {
        // A tape's reading edge is x = 0, and the vernier's graduations run from it towards
        // negative x.
        EXPECT_EQ(marks[j].Reading.X, 0);
        EXPECT_LT(marks[j].Inner.X, 0);
      }
    }
    // The whole vernier: n - 1 main divisions, within a dot.
    const long double span = (c.DivisionDegrees * (n - 1)) * perDegree;
    EXPECT_LE(std::fabs((along(marks[n].Reading) - zero) - span) * kDotsPerMm, 1.0L);
    EXPECT_EQ(marks.front().Rank, TMarkRank::Ten);
    EXPECT_EQ(marks.back().Rank, TMarkRank::Ten);
  }
}

// Runs the exporter itself, once for each bad combination, and checks the exit code, the single
// line of error output and a phrase in it.
TEST(VernierSheet, CombinationsThatMakeNoVernierAreRefusedWithOneLine) {
  struct Case {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Says;
  };
  // Says is only part of the expected message, enough to show which rule refused the run. Reads
  // must go into the division a whole number of times, and more than once: 3 into 10 minutes
  // leaves 1 over, and reads equal to the division would give one division spanning none.
  const Case cases[] = {
      {"reads that do not divide the division",
       {"--diameter", "300", "--reads", "0.3"},
       "--reads: 0.3 does not divide"},
      {"reads of the whole division", {"--diameter", "300", "--reads", "1"}, "--reads: 1"},
      {"minutes that do not divide",
       {"--diameter", "300", "--unit", "hours", "--reads", "3"},
       "--reads: 3 does not divide the division of 10 minutes"},
      {"no reads", {"--diameter", "300"}, "--reads is missing"},
      {"no circle", {"--reads", "0.1"}, "--circumference or --diameter"},
      {"both circles",
       {"--diameter", "300", "--circumference", "900", "--reads", "0.1"},
       "--circumference or --diameter"},
      {"equal divisions",
       {"--diameter", "300", "--unit", "divisions", "--reads", "1"},
       "--unit: a vernier"},
      {"a ring's own option",
       {"--diameter", "300", "--reads", "0.1", "--band", "20"},
       "--band applies only to the ring"},
      {"too long for a page",
       {"--diameter", "3000", "--division", "5", "--reads", "0.5"},
       "longer than a page"},
  };
  // The runs share one folder, so a file left by any refused run shows up in the check after the
  // loop.
  TScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> arguments = {"vernier", "-o", "v.pdf"};
    arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
    const TExporterRun run = RunExporter(arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(SplitLines(run.Err).size(), 1U) << run.Err;
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
  }
  EXPECT_TRUE(folder.Names().empty());
  // An accepted run with the same output name shows that the folder was empty because of the
  // refusals, and not because the exporter writes elsewhere.
  const TExporterRun good = RunExporter(
      {"vernier", "--diameter", "457.2", "--reads", "0.1", "-o", "v.pdf"}, folder.Path());
  EXPECT_EQ(good.ExitCode, 0) << good.Err;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"v.pdf"}));
}

}  // namespace
