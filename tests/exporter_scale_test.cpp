// korvane-export ring and tape: the jobs and pieces their traces show, the pages they write, and
// the untiled drawing of --whole at its true size.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "ExporterRuns.h"
#include "PageAssertions.h"

namespace {

// A file that can't be opened gives an empty string, so a missing output shows up as a failed
// search or count in the tests rather than as an error here.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The match is on the start of the line, so "page" or "end" would also count longer lines that
// begin with those letters.
int Count(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(LinesStartingWith(lines, prefix).size());
}

// The expected counts are for one job and are multiplied by the jobs found, so a case with copies
// checks that every copy adds the same number of lines.
TEST(ExporterScales, TracesPlaceEveryPieceAndCopiesAreJobs) {
  const TScratchFolder folder;
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* job;
    int jobs;    // one a copy
    // A ring's assembly page has no place line: 6 by 4 tiles less 8 leave 16 pieces, but 17 pages.
    int pieces;  // place lines a job
    int pages;   // pages a job
  } cases[] = {
      {"a 45 cm ring on A4: an assembly page and six tiles",
       {"ring", "--diameter", "457.2", "--copies", "2", "-o", "-"},
       "job \"Azimuth ring\"",
       2,
       6,
       7},
      {"a 1 m ring leaves out the 8 pages of its hole, of 6 by 4",
       {"ring", "--diameter", "1000", "-o", "t.txt"},
       "job \"Azimuth ring\"",
       1,
       16,
       17},
      {"a tape for a 45 cm board: six pieces, four to a page",
       {"tape", "--diameter", "450", "--copies", "2", "-o", "-"},
       "job \"Degree tape\"",
       2,
       6,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TExporterRun run = RunExporter(c.arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // With "-o -" the trace comes on standard output; the case that names t.txt leaves that empty,
    // and the trace is read from the folder instead.
    const std::vector<std::string> lines =
        SplitLines(run.Out.empty() ? Slurp(folder.File("t.txt")) : run.Out);
    const int jobs = Count(lines, "job ");
    // Fatal, because front() below needs at least one job line.
    ASSERT_EQ(jobs, c.jobs);
    EXPECT_EQ(Count(lines, "end"), c.jobs) << "each copy a job of its own, ended";
    EXPECT_EQ(LinesStartingWith(lines, "job ").front(), c.job);
    EXPECT_EQ(Count(lines, "place "), jobs * c.pieces);
    // A "page" line stands between two pages, not before the first: a job of 7 pages has 6, and
    // two copies have 12.
    EXPECT_EQ(Count(lines, "page"), jobs * (c.pages - 1));
    // The copies are the same job again.
    const std::size_t half = lines.size() / 2;
    // The count has to be even first, or the last line would stay out of the comparison of the two
    // halves.
    if (c.jobs == 2) {
      ASSERT_EQ(lines.size() % 2, 0u);
      EXPECT_TRUE(std::equal(lines.begin(), lines.begin() + half, lines.begin() + half));
    }
  }
}

TEST(ExporterScales, RingPagesAreWrittenOneFileAPage) {
  const TScratchFolder folder;
  const TExporterRun run = RunExporter(
      {"ring", "--diameter", "457.2", "--device-dpi", "200", "-o", "r.png"}, folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"r-1.png", "r-2.png", "r-3.png", "r-4.png",
                                                      "r-5.png", "r-6.png", "r-7.png"}));
  for (const std::string& name : folder.Names()) {
    EXPECT_TRUE(InkBox(ReadPng(folder.File(name))).Found) << name;
  }
}

// The longest runs of ink along a row and down a column of a page.
std::pair<int, int> LongestRuns(const TGreyPicture& page) {
  int across = 0;
  int down = 0;
  for (int y = 0; y < page.Height; ++y) {
    // The run starts again at 0 in each row, so ink at the end of one row never joins ink at the
    // start of the next.
    for (int x = 0, run = 0; x < page.Width; ++x) {
      // A blank dot ends the run: ink, ink, blank, ink counts 1, 2, 0, 1, and the longest is 2.
      run = page.Ink(x, y) ? run + 1 : 0;
      across = std::max(across, run);
    }
  }
  for (int x = 0; x < page.Width; ++x) {
    for (int y = 0, run = 0; y < page.Height; ++y) {
      run = page.Ink(x, y) ? run + 1 : 0;
      down = std::max(down, run);
    }
  }
  return {across, down};
}

// At true size on a 300-dot grid each page's check bars are 50 mm: 591 dots, the longest runs
// of ink on the page, whatever page of the ring it is.
TEST(ExporterScales, RingPagesCarryCheckBarsOfFiftyMillimetresOnThePicture) {
  const TScratchFolder folder;
  const TExporterRun run = RunExporter(
      {"ring", "--diameter", "600", "--device-dpi", "300", "-o", "r.png"}, folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::string> names = folder.Names();
  ASSERT_GT(names.size(), 2u);
  // Starts at the second name: the first file is the assembly page, which is not held to these
  // lengths.
  for (std::size_t k = 1; k < names.size(); ++k) {
    SCOPED_TRACE(names[k]);
    const auto [across, down] = LongestRuns(ReadPng(folder.File(names[k])));
    // 50 mm at 300 dots per inch is 50 / 25.4 * 300 = 590.55, rounded to 591. Equality also fails
    // the page when any other unbroken line of ink is longer than the bars.
    EXPECT_EQ(across, 591);
    EXPECT_EQ(down, 591);
  }
}

TEST(ExporterScales, WholeDrawingIsTrueToSizeInNamedGroups) {
  const TScratchFolder folder;
  const TExporterRun ring = RunExporter(
      {"ring", "--diameter", "457.2", "--band", "30", "--whole", "ring.svg"}, folder.Path());
  ASSERT_EQ(ring.ExitCode, 0) << ring.Err;
  // Without -o no tiled pages are written beside the drawing.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"ring.svg"}) << "only the drawing asked for";
  const std::string svg = Slurp(folder.File("ring.svg"));
  // The reading circle's diameter and 5 mm each side.
  EXPECT_NE(svg.find("width=\"467.2mm\" height=\"467.2mm\" viewBox=\"-233.6 -233.6 467.2 467.2\""),
            std::string::npos);
  // Coordinates are millimetres from the ring's centre: the radius is 457.2 / 2 = 228.6, and the
  // band of 30 puts the inner circle at 198.6.
  EXPECT_NE(svg.find("<circle cx=\"0\" cy=\"0\" r=\"228.6\""), std::string::npos);
  EXPECT_NE(svg.find("<circle cx=\"0\" cy=\"0\" r=\"198.6\""), std::string::npos);
  for (const char* group : {"cutting", "guides", "graduations", "numbers"}) {
    EXPECT_NE(svg.find("<g id=\"" + std::string(group) + "\""), std::string::npos) << group;
  }
  // The 0 mark from the reading circle at the top inward.
  EXPECT_NE(svg.find("<line x1=\"0\" y1=\"-228.6\" x2=\"0\" y2=\"-216.6\""), std::string::npos);
  // Without a stroke font the numbers are text elements; the tape below checks the opposite.
  EXPECT_NE(svg.find(">350</text>"), std::string::npos);

  const TExporterRun tape = RunExporter(
      {"tape", "--circumference", "1000", "--whole", "tape.svg", "--stroke-font", "futural"},
      folder.Path());
  ASSERT_EQ(tape.ExitCode, 0) << tape.Err;
  const std::string strokes = Slurp(folder.File("tape.svg"));
  // The tape is one unbroken strip, as long as the circumference, where the paged output would cut
  // it into pieces.
  EXPECT_NE(strokes.find("<rect x=\"0\" y=\"0\" width=\"20\" height=\"1000\""), std::string::npos);
  EXPECT_EQ(strokes.find("<text"), std::string::npos) << "numbers as strokes, not as text";
  EXPECT_NE(strokes.find("<path"), std::string::npos);
}

TEST(ExporterScales, AStrokeFontThatCannotBeUsedIsBadInputAndWritesNothing) {
  const struct {
    const char* name;
    std::string font;
    std::string says;
  } cases[] = {
      {"no such font", "no-such-font", "hershey-fonts-data"},
      {"no font named", "", "no font named"},
      {"a device that never ends", "/dev/zero", "not a regular file"},
      {"a FIFO that nobody writes", "./fifo", "not a regular file"},
      {"a file larger than any font", "big.jhf", "larger than any Hershey font"},
      {"a font whose digits draw nothing", "blank.jhf", "no Hershey font"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    // Opening a FIFO to read normally blocks until somebody opens it to write, so the exporter
    // must refuse it without waiting.
    ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0600), 0);
    // Every printable character a glyph of one pair, its width alone: nothing to draw.
    std::ofstream blank(folder.File("blank.jhf"));
    // This c is a character and hides the case's c inside the loop only; c.font below is the
    // case's again.
    for (int c = ' '; c <= '~'; ++c) {
      blank << "12345  1JZ\n";
    }
    // Closed before the run, because the exporter is another process and would not see text still
    // in the stream's buffer.
    blank.close();
    std::ofstream big(folder.File("big.jhf"));
    // 100000 lines of 11 bytes make 1.1 MB.
    for (int line = 0; line < 100000; ++line) {
      big << "12345  1JZ\n";
    }
    big.close();
    // Taken after the fixtures are made, so that any difference afterwards comes from the run.
    const std::map<std::string, TEntry> before = FolderEntries(folder.Path());
    // Bounded, so that a font read without end fails the test rather than the machine.
    const TExporterRun run = RunExporterAfter(
        "ulimit -v 4000000; exec timeout 20 ",
        {"ring", "--diameter", "300", "-o", "r.pdf", "--whole", "r.svg", "--stroke-font", c.font},
        folder.Path());
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    ASSERT_EQ(SplitLines(run.Err).size(), 1u) << run.Err;
    EXPECT_NE(run.Err.find("--stroke-font"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(c.says), std::string::npos) << run.Err;
    EXPECT_TRUE(FolderEntries(folder.Path()) == before) << "a file was written";
  }
}

}  // namespace
