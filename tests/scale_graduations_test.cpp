// The ring's and the tape's graduations read at a glance: at every division the finest marks are
// the shortest, then the whole degrees, the fives and the tens, on the pages and in the whole
// drawing alike, and no rank shrinks out of sight on a narrow band.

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
    auto [it, fresh] = byRank.try_emplace(rank, length, length);
    it->second.first = std::min(it->second.first, length);
    it->second.second = std::max(it->second.second, length);
    EXPECT_GE(length, floor) << "the mark of " << value / 10.0 << " degrees";
  }
  for (const auto& [rank, range] : byRank) {
    EXPECT_LE(range.second - range.first, tolerance) << "rank " << rank << " has one length";
  }
  for (auto it = byRank.begin(); std::next(it) != byRank.end(); ++it) {
    const auto& [lower, lowerRange] = *it;
    const auto& [higher, higherRange] = *std::next(it);
    EXPECT_GT(higherRange.first, lowerRange.second + tolerance)
        << "rank " << higher << " is longer than rank " << lower;
  }
}

constexpr int kDivisions[] = {5, 10, 20, 50};

TEST(ScaleGraduations, RingMarksAreOrderedByRankAtEveryDivision) {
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
        lengths[mark.Value] =
            std::hypot(mark.Reading.X - mark.Inner.X, mark.Reading.Y - mark.Inner.Y) /
            (600 / 25.4L);
      }
      ASSERT_EQ(lengths.size(), 3600U / division);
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
        lengths[mark.Value] = (mark.Inner.X - mark.Reading.X) / (600 / 25.4L);
      }
      ASSERT_EQ(lengths.size(), 3600U / division + 1);
      ExpectOrderedByRank(lengths, 1 / (600 / 25.4L), 1.0L - 1 / (600 / 25.4L));
    }
  }
}

// The graduations of a whole drawing, in the order written: their lengths, mm.
std::vector<long double> WholeGraduations(const std::string& svg) {
  const std::size_t start = svg.find("<g id=\"graduations\"");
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

}  // namespace
