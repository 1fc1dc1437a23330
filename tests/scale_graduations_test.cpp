// The ring's and the tape's scales read at a glance: at every division the finest marks are
// the shortest, then the whole degrees, the fives and the tens, on the pages and in the whole
// drawing alike, and no rank shrinks out of sight on a narrow band; the numbers keep their size
// whatever the band, and what cannot be drawn readably is refused with what would fit.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ExporterRuns.h"
#include "RingGeometry.h"
#include "TapeGeometry.h"

namespace {

// The rank a graduation of this value must show: 3 the tens down to 0 the half degrees.
int ExpectedRank(int tenths) {
  // Tested from the coarsest step down, because a multiple of 100 also divides by 50 and 10. 1300
  // (130 degrees) gives 3, 1350 gives 2, 1340 gives 1 and 1345 falls through to 0.
  if (tenths % 100 == 0) {
    return 3;
  }
  if (tenths % 50 == 0) {
    return 2;
  }
  return tenths % 10 == 0 ? 1 : 0;
}

// Checks that every rank has one length, each longer than the ranks below it and at least
// floor millimetres; lengths by value, mm.
void ExpectOrderedByRank(const std::map<int, long double>& lengths, long double tolerance,
                         long double floor) {
  std::map<int, std::pair<long double, long double>> byRank;  // shortest, longest
  for (const auto& [value, length] : lengths) {
    const int rank = ExpectedRank(value);
    // The first length of a rank seeds both ends of its range, so the minimum is never taken
    // against a zero that no mark has.
    auto [it, fresh] = byRank.try_emplace(rank, length, length);
    it->second.first = std::min(it->second.first, length);
    it->second.second = std::max(it->second.second, length);
    EXPECT_GE(length, floor) << "the mark of " << value / 10.0 << " degrees";
  }
  for (const auto& [rank, range] : byRank) {
    // Judged on the spread between the extremes, so one stray mark among hundreds is enough to
    // fail its rank.
    EXPECT_LE(range.second - range.first, tolerance) << "rank " << rank << " has one length";
  }
  // Neighbours are the ranks present, not consecutive numbers: division 20 yields only ranks 1 and
  // 3, and division 50 only 2 and 3. The map must hold at least one rank, since std::next may not
  // step past the end; the callers assert that they have lengths first.
  for (auto it = byRank.begin(); std::next(it) != byRank.end(); ++it) {
    const auto& [lower, lowerRange] = *it;
    const auto& [higher, higherRange] = *std::next(it);
    // The shortest mark of the higher rank is set against the longest of the lower one, with the
    // tolerance on top, so rounding alone cannot pass for a difference in rank.
    EXPECT_GT(higherRange.first, lowerRange.second + tolerance)
        << "rank " << higher << " is longer than rank " << lower;
  }
}

// In tenths of a degree, like the mark values: half a degree, 1, 2 and 5 degrees.
constexpr int kDivisions[] = {5, 10, 20, 50};

TEST(ScaleGraduations, RingMarksAreOrderedByRankAtEveryDivision) {
  // Tenths of a millimetre, so 5, 25 and 80 mm. The geometry is called directly here, which lets
  // the 5 mm band be measured although the exporter refuses it with 4 mm numbers.
  for (const int band : {50, 250, 800}) {
    for (const int division : kDivisions) {
      SCOPED_TRACE("band " + std::to_string(band) + ", division " + std::to_string(division));
      TRingSettings settings;
      settings.Diameter = 4572;
      settings.Band = band;
      settings.Marks.Division = division;
      settings.Pages.DotsPerInchHor = 6000;
      settings.Pages.DotsPerInchVer = 6000;
      const TRingSizes sizes = MeasureRing(settings);
      std::map<int, long double> lengths;
      for (const TScaleMark& mark : RingMarks(settings, sizes)) {
        // Both axes have 600 dots per inch, about 23.6 dots per millimetre, so one divisor serves
        // for the slanted length; unequal resolutions would need each axis scaled before the
        // hypot.
        lengths[mark.Value] =
            std::hypot(mark.Reading.X - mark.Inner.X, mark.Reading.Y - mark.Inner.Y) /
            (600 / 25.4L);
      }
      // Keyed by value, repeated marks would collapse and leave the count short. A full circle at
      // division 5 has 720 marks, with no second one at 360 degrees.
      ASSERT_EQ(lengths.size(), 3600U / division);
      // Ring marks slant and their ends sit on whole dots, so equal marks differ slightly when
      // measured. Two dots, about 0.085 mm, are allowed between them, and one dot is taken off the
      // 1 mm floor.
      ExpectOrderedByRank(lengths, 2 / (600 / 25.4L), 1.0L - 1 / (600 / 25.4L));
    }
  }
}

TEST(ScaleGraduations, TapeMarksAreOrderedByRankAtEveryDivision) {
  for (const int width : {50, 200, 1000}) {
    for (const int division : kDivisions) {
      SCOPED_TRACE("width " + std::to_string(width) + ", division " + std::to_string(division));
      TTapeSettings settings;
      settings.Width = width;
      settings.Marks.Division = division;
      settings.Pages.DotsPerInchHor = 6000;
      settings.Pages.DotsPerInchVer = 6000;
      const TTapeSizes sizes = MeasureTape(settings);
      std::map<int, long double> lengths;
      for (const TScaleMark& mark : TapeMarks(settings, sizes)) {
        // Tape marks are measured along X alone. The difference keeps its sign, so a mark running
        // the other way comes out negative and fails the floor.
        lengths[mark.Value] = (mark.Inner.X - mark.Reading.X) / (600 / 25.4L);
      }
      // One more than on the ring: the tape has separate ends, so 0 and 360 degrees each carry a
      // mark, 721 at division 5.
      ASSERT_EQ(lengths.size(), 3600U / division + 1);
      // Rounding touches a single axis here, hence one dot of tolerance where the ring is given
      // two.
      ExpectOrderedByRank(lengths, 1 / (600 / 25.4L), 1.0L - 1 / (600 / 25.4L));
    }
  }
}

// The graduations of a whole drawing, in the order written: their lengths, mm.
std::vector<long double> WholeGraduations(const std::string& svg) {
  const std::size_t start = svg.find("<g id=\"graduations\"");
  // The group is cut at the first closing tag, so it must not contain nested groups. If the group
  // is absent, start is npos and the substr below throws, which fails the test.
  const std::size_t end = svg.find("</g>", start);
  const std::string group = svg.substr(start, end - start);
  const std::regex line(
      R"re(<line x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)")re");
  std::vector<long double> lengths;
  for (auto it = std::sregex_iterator(group.begin(), group.end(), line);
       it != std::sregex_iterator(); ++it) {
    const long double dx = std::stold((*it)[1]) - std::stold((*it)[3]);
    const long double dy = std::stold((*it)[2]) - std::stold((*it)[4]);
    lengths.push_back(std::hypot(dx, dy));
  }
  return lengths;
}

TEST(ScaleGraduations, WholeDrawingsOrderTheirMarksByRank) {
  const TScratchFolder folder;
  for (const char* sheet : {"ring", "tape"}) {
    for (const char* division : {"0.5", "1", "2", "5"}) {
      SCOPED_TRACE(std::string(sheet) + ", division " + division);
      const TExporterRun run = RunExporter(
          {sheet, "--diameter", "300", "--division", division, "--whole", "w.svg"}, folder.Path());
      // Every pass uses the same file name, so a failed run must stop here; otherwise the drawing
      // of an earlier pass could be measured in its place.
      ASSERT_EQ(run.ExitCode, 0) << run.Err;
      std::ifstream in(folder.File("w.svg"));
      std::ostringstream text;
      text << in.rdbuf();
      const std::vector<long double> lengths = WholeGraduations(text.str());
      ASSERT_FALSE(lengths.empty());
      const int step = static_cast<int>(std::lround(std::stod(division) * 10));
      std::map<int, long double> byValue;
      for (std::size_t k = 0; k < lengths.size(); ++k) {
        byValue[static_cast<int>(k) * step] = lengths[k];
      }
      ExpectOrderedByRank(byValue, 0.002L, 1.0L);
    }
  }
}

// The numbers' heights of a trace's texts at the given grid, mm, leaving out the page names.
std::vector<long double> NumberHeights(const std::string& trace, int dotsPerInch) {
  std::vector<long double> heights;
  // Only texts made wholly of digits match, which drops page names such as A1 and the compass
  // letters.
  const std::regex text(R"re(^text -?\d+ -?\d+ angle=\d+ height=(\d+) .* "(\d+)"$)re");
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, text)) {
      heights.push_back(std::stoi(match[1]) * 25.4L / dotsPerInch);
    }
  }
  return heights;
}

TEST(ScaleReadability, NumbersKeepTheirSizeWhateverTheBand) {
  const TScratchFolder folder;
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    long double height;  // mm
  } cases[] = {
      {"a narrow band", {"ring", "--diameter", "457.2", "--band", "10"}, 4},
      {"the usual band", {"ring", "--diameter", "457.2"}, 4},
      {"a deep band", {"ring", "--diameter", "457.2", "--band", "120"}, 4},
      {"a size asked for", {"ring", "--diameter", "457.2", "--number-size", "6.5"}, 6.5L},
      {"the smallest ring holds 3.4 mm numbers every 10 degrees",
       {"ring", "--diameter", "100"},
       3.4L},
      {"a narrow tape", {"tape", "--diameter", "457.2", "--width", "8"}, 4},
      {"a wide tape", {"tape", "--diameter", "457.2", "--width", "120"}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.arguments;
    for (const char* more : {"--resolution", "600,600", "-o", "-"}) {
      arguments.emplace_back(more);
    }
    const TExporterRun run = RunExporter(arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<long double> heights = NumberHeights(run.Out, 600);
    // Without this, a trace whose text lines no longer match the pattern would pass with nothing
    // compared.
    ASSERT_FALSE(heights.empty());
    for (const long double height : heights) {
      // Heights are whole dots, so 4 mm, about 94.5 dots, cannot be met exactly; 94 dots are 3.98
      // mm, within the one dot allowed.
      ASSERT_NEAR(height, c.height, 25.4L / 600);
    }
  }
}

TEST(ScaleReadability, UnreadableCombinationsAreRefusedWithWhatWouldFit) {
  const TScratchFolder folder;
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {"a band too narrow for the numbers",
       {"ring", "--diameter", "457.2", "--band", "5"},
       "--band: 5.0 mm cannot hold the graduations and numbers of 4.0 mm; give --band 7.5 or more, "
       "or --number-size 2.0 or less"},
      {"a band too narrow for numbers and letters",
       {"ring", "--diameter", "300", "--band", "8", "--letters", "yes"},
       "--band: 8.0 mm cannot hold the graduations and numbers of 4.0 mm; give --band 15.0 or "
       "more"},
      {"numbers too large for their arc",
       {"ring", "--diameter", "100", "--number-size", "4"},
       "--number-size: 4.0 mm numbers every 10 degrees run into each other; give --numbers-every "
       "12 or more, or --number-size 3.4 or less"},
      {"a tape too narrow",
       {"tape", "--diameter", "100", "--width", "5"},
       "--width: 5.0 mm cannot hold the graduations and numbers of 4.0 mm; give --width 7.5 or "
       "more, or --number-size 2.0 or less"},
      {"numbers too close on a short tape, even at the smallest size",
       {"tape", "--diameter", "100", "--division", "1", "--numbers-every", "2"},
       "--number-size: 2.0 mm numbers every 2 degrees run into each other; give --numbers-every 5 "
       "or more"},
      {"a number size below the smallest",
       {"ring", "--diameter", "457.2", "--number-size", "1.5"},
       "--number-size: 1.5 is below 2.0; allowed 2.0 to 20.0 mm, one decimal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.arguments;
    arguments.emplace_back("-o");
    arguments.emplace_back("x.pdf");
    const TExporterRun run = RunExporter(arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, 2);
    // The whole error output is compared, so an extra line or a changed suggestion fails too.
    EXPECT_EQ(run.Err, std::string("korvane-export: ") + c.message + "\n");
    // A refusal must come before any output is created. The folder serves all the cases, so a file
    // left by one also fails those after it.
    EXPECT_TRUE(folder.Names().empty());
  }
  // What the messages offer is drawn, to the tenth.
  const std::vector<std::vector<std::string>> offered = {
      {"ring", "--diameter", "457.2", "--band", "5", "--number-size", "2"},
      {"ring", "--diameter", "457.2", "--band", "7.5"},
      {"ring", "--diameter", "300", "--band", "15", "--letters", "yes"},
      {"ring", "--diameter", "100", "--number-size", "3.4"},
      {"ring", "--diameter", "100", "--number-size", "4", "--numbers-every", "12"},
      {"tape", "--diameter", "100", "--width", "7.5"},
      {"tape", "--diameter", "100", "--division", "1", "--numbers-every", "5"},
  };
  for (std::vector<std::string> arguments : offered) {
    SCOPED_TRACE(arguments[3] + " " + arguments[5]);
    arguments.emplace_back("-o");
    arguments.emplace_back("-");
    const TExporterRun run = RunExporter(arguments, folder.Path());
    // Success at the offered limit and exit code 2 just below it, as with bands of 15 and 14.9 mm,
    // together pin that limit to a tenth.
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
  }
  // A tenth less than offered is refused.
  EXPECT_EQ(
      RunExporter({"ring", "--diameter", "300", "--band", "14.9", "--letters", "yes", "-o", "-"},
                  folder.Path())
          .ExitCode,
      2);
}

}  // namespace
