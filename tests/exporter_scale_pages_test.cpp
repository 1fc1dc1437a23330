// korvane-export ring and tape as they land on paper: every tile's ink within the page's usable
// area, whatever the ring, the tape, the paper and the margin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExporterRuns.h"

namespace {

constexpr int kGrid = 200;  // dots per inch of the pages looked at

// The usable area of a page of the grid: the paper within the margin (tenths of a millimetre),
// rounded to whole dots as the pages have it.
struct TArea {
  int Left, Top, Right, Bottom;
};
TArea UsableArea(const TGreyPicture& page, int marginTenths) {
  const int inset = (marginTenths * kGrid * 2 + 254) / (2 * 254);
  return {inset, inset, page.Width - inset, page.Height - inset};
}

// The first dot of ink outside the area, as text; empty when there is none.
std::string InkOutside(const TGreyPicture& page, const TArea& area) {
  for (int y = 0; y < page.Height; ++y) {
    for (int x = 0; x < page.Width; ++x) {
      const bool inside = x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
      if (!inside && page.Ink(x, y)) {
        return "ink at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return {};
}

TEST(ExporterScalePages, NoInkOutsideTheUsableAreaOnAnyPage) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int margin;  // tenths of a millimetre
  } cases[] = {
      {"a 45 cm ring on A4", {"ring", "--diameter", "457.2"}, 80},
      {"a 45 cm ring on Letter", {"ring", "--diameter", "457.2", "--paper", "letter"}, 80},
      {"a 1 m ring, wide band, small overlap, no margin",
       {"ring", "--diameter", "1000", "--band", "60", "--overlap", "5", "--margin", "0"},
       0},
      {"a 30 cm ring turned, with letters, on Letter with a wide margin",
       {"ring", "--diameter", "300", "--zero", "37.5", "--letters", "yes", "--paper", "letter",
        "--margin", "20"},
       200},
      {"a tape of a 45 cm circle on A4", {"tape", "--diameter", "457.2"}, 80},
      {"a wide tape on Letter",
       {"tape", "--circumference", "800", "--width", "60", "--paper", "letter", "--overlap", "25"},
       80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    std::vector<std::string> arguments = c.arguments;
    for (const char* more : {"--device-dpi", "200", "-o", "p.png"}) {
      arguments.emplace_back(more);
    }
    const TExporterRun run = RunExporter(arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> names = folder.Names();
    ASSERT_GE(names.size(), 2U);
    for (const std::string& name : names) {
      const TGreyPicture page = ReadPng(folder.File(name));
      ASSERT_GT(page.Width, 0) << name;
      EXPECT_TRUE(InkBox(page).Found) << name;
      EXPECT_EQ(InkOutside(page, UsableArea(page, c.margin)), "") << name;
    }
  }
}

TEST(ExporterScalePages, PdfPagesKeepTheirInkWithinTheUsableArea) {
  const TScratchFolder folder;
  const TExporterRun run = RunExporter(
      {"ring", "--diameter", "457.2", "--device-dpi", "200", "-o", "r.pdf"}, folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::string pdf = folder.File("r.pdf");
  ASSERT_EQ(PdfPageCount(pdf), 7);
  for (int page = 1; page <= 7; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const TGreyPicture picture = RasterizePdf(pdf, page, kGrid, TPdfDots::Mono);
    ASSERT_GT(picture.Width, 0);
    // The PDF's own rasterizer may round the clip's edge either way: one dot is allowed.
    TArea area = UsableArea(picture, 80);
    area = {area.Left - 1, area.Top - 1, area.Right + 1, area.Bottom + 1};
    EXPECT_TRUE(InkBox(picture).Found);
    EXPECT_EQ(InkOutside(picture, area), "");
  }
}

// The trace tiles the pages that the files have: the same paper within the same margin, in the
// pair's dots, so that a trace at the pages' own grid places every tile where the pages do.
TEST(ExporterScalePages, TheTraceTilesThePagesOfTheFiles) {
  const TScratchFolder folder;
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* paper;
    int margin;  // tenths of a millimetre
  } cases[] = {
      {"a 45 cm ring on A4", {"ring", "--diameter", "457.2"}, "a4", 80},
      {"a 1 m ring on Letter, 5 mm in", {"ring", "--diameter", "1000"}, "letter", 50},
      {"a tape on Letter, 20 mm in", {"tape", "--diameter", "600"}, "letter", 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> common = c.arguments;
    for (const std::string& more :
         {std::string("--paper"), std::string(c.paper), std::string("--margin"),
          std::to_string(c.margin / 10) + "." + std::to_string(c.margin % 10)}) {
      common.push_back(more);
    }
    std::vector<std::string> traced = common;
    for (const char* more : {"--resolution", "200,200", "-o", "-"}) {
      traced.emplace_back(more);
    }
    const TExporterRun trace = RunExporter(traced, folder.Path());
    ASSERT_EQ(trace.ExitCode, 0) << trace.Err;
    std::vector<std::string> drawn = common;
    for (const char* more : {"--device-dpi", "200", "-o", "p.png"}) {
      drawn.emplace_back(more);
    }
    const TExporterRun pictures = RunExporter(drawn, folder.Path());
    ASSERT_EQ(pictures.ExitCode, 0) << pictures.Err;
    const std::vector<std::string> lines = SplitLines(trace.Out);
    const int pages = 1 + static_cast<int>(std::count(lines.begin(), lines.end(), "page"));
    EXPECT_EQ(pages, static_cast<int>(folder.Names().size()));
    // The usable area of the pictures, and how far the trace's tiles step across it.
    const TGreyPicture page = ReadPng(folder.File("p-1.png"));
    const TArea area = UsableArea(page, c.margin);
    std::vector<int> xs;
    for (const std::string& line : lines) {
      if (line.rfind("place ", 0) == 0) {
        xs.push_back(std::stoi(line.substr(6)));
      }
    }
    ASSERT_GE(xs.size(), 2U);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // The ring's tiles are the usable area, less the overlap of 10 mm (79 dots) between two.
    if (std::string(c.arguments.front()) == "ring") {
      EXPECT_EQ(xs[1] - xs[0], area.Right - area.Left - 79);
    }
    for (const std::string& name : folder.Names()) {
      EXPECT_EQ(InkOutside(ReadPng(folder.File(name)), area), "") << name;
    }
    for (const std::string& name : folder.Names()) {
      std::remove(folder.File(name).c_str());
    }
  }
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Chosen pages are drawn exactly as in the whole ring: the same file, byte for byte.
TEST(ExporterScalePages, ChosenPagesAreThoseOfTheWholeRing) {
  const TScratchFolder whole;
  ASSERT_EQ(RunExporter({"ring", "--diameter", "457.2", "--device-dpi", "200", "-o", "r.png"},
                        whole.Path())
                .ExitCode,
            0);
  // r-1 is the assembly page, then A1 A2 A3 B1 B2 B3.
  const struct {
    const char* pages;
    std::vector<std::string> expected;  // the whole run's files, in order
  } cases[] = {
      {"B3,A1-A2", {"r-2.png", "r-3.png", "r-7.png"}},
      {"A2-B3", {"r-3.png", "r-4.png", "r-6.png", "r-7.png"}},
      {"assembly,B1", {"r-1.png", "r-5.png"}},
      {"B2,B2,A3-A3", {"r-4.png", "r-6.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pages);
    const TScratchFolder chosen;
    const TExporterRun run = RunExporter(
        {"ring", "--diameter", "457.2", "--device-dpi", "200", "--pages", c.pages, "-o", "c.png"},
        chosen.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    ASSERT_EQ(chosen.Names().size(), c.expected.size());
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      const std::string name = "c-" + std::to_string(k + 1) + ".png";
      EXPECT_TRUE(Slurp(chosen.File(name)) == Slurp(whole.File(c.expected[k])))
          << name << " is not " << c.expected[k];
    }
  }
  const TExporterRun wrong =
      RunExporter({"ring", "--diameter", "457.2", "--pages", "A1,C1", "-o", "c.png"}, whole.Path());
  EXPECT_EQ(wrong.ExitCode, 2);
  EXPECT_EQ(wrong.Err,
            "korvane-export: --pages: \"C1\" names no page of this ring; its pages are assembly A1 "
            "A2 A3 B1 B2 B3\n");
}

TEST(ExporterScalePages, ChosenPagesOfTheTapeAreThoseOfTheWholeTape) {
  const TScratchFolder whole;
  ASSERT_EQ(RunExporter({"tape", "--circumference", "3000", "--device-dpi", "200", "-o", "t.png"},
                        whole.Path())
                .ExitCode,
            0);
  ASSERT_EQ(whole.Names().size(), 3U);
  const TScratchFolder chosen;
  const TExporterRun run = RunExporter(
      {"tape", "--circumference", "3000", "--device-dpi", "200", "--pages", "3,1-1", "-o", "c.png"},
      chosen.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  ASSERT_EQ(chosen.Names().size(), 2U);
  const char* expected[] = {"t-1.png", "t-3.png"};
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(Slurp(chosen.File("c-" + std::to_string(k + 1) + ".png")) ==
                Slurp(whole.File(expected[k])))
        << expected[k];
  }
  const TExporterRun wrong = RunExporter(
      {"tape", "--circumference", "3000", "--pages", "2-4", "-o", "c.png"}, whole.Path());
  EXPECT_EQ(wrong.ExitCode, 2);
  EXPECT_EQ(wrong.Err,
            "korvane-export: --pages: \"2-4\" names no page of this tape; its pages are 1 to 3\n");
}

TEST(ExporterScalePages, TheBillOfPagesIsListedWithoutDrawing) {
  const TScratchFolder folder;
  const struct {
    std::vector<std::string> arguments;
    const char* bill;
  } cases[] = {
      {{"ring", "--diameter", "457.2", "--list-pages"},
       "Azimuth ring 457.2 mm on A4: 7 of its 7 pages, 7 sheets of paper\n"
       "assembly\nA1 A2 A3\nB1 B2 B3\n"},
      {{"ring", "--diameter", "1000", "--list-pages", "--pages", "A1-B1,D6", "--copies", "2"},
       "Azimuth ring 1000.0 mm on A4: 3 of its 17 pages, 6 sheets of paper\nA1\nB1\nD6\n"},
      {{"tape", "--diameter", "457.2", "--list-pages", "--paper", "letter", "-o", "t.pdf"},
       "Degree tape of 360 degrees, 1436.3 mm on Letter: 6 pieces, 2 sheets of paper\n"
       "page 1: pieces 1 to 4\npage 2: pieces 5 to 6\n"},
      {{"tape", "--circumference", "800", "--unit", "hours", "--list-pages"},
       "Hour tape of 24 hours, 800.0 mm on A4: 3 pieces, 1 sheet of paper\n"
       "page 1: pieces 1 to 3\n"},
      {{"ring", "--diameter", "1000", "--list-pages", "--pages", "A1"},
       "Azimuth ring 1000.0 mm on A4: 1 of its 17 pages, 1 sheet of paper\nA1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bill);
    const TExporterRun run = RunExporter(c.arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, c.bill);
    EXPECT_TRUE(folder.Names().empty());
  }
}

// Viewers print at actual size by default, not "fit to page", the file's cross-reference sound.
TEST(ExporterPdfFiles, EverySheetsPdfAsksViewersForActualSize) {
  const TScratchFolder folder;
  const std::vector<std::vector<std::string>> sheets = {
      {"calibration"},
      {"altitude"},
      {"protractor"},
      {"ring", "--diameter", "300"},
      {"tape", "--diameter", "300", "--paper", "letter"},
      {"protractor", "--copies", "2", "--paper", "letter", "--margin", "0"},
  };
  for (std::vector<std::string> arguments : sheets) {
    SCOPED_TRACE(arguments.front());
    for (const char* more : {"--device-dpi", "300", "-o", "s.pdf"}) {
      arguments.emplace_back(more);
    }
    const TExporterRun run = RunExporter(arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string catalogue = PdfCatalogue(folder.File("s.pdf"));
    EXPECT_NE(catalogue.find("/Type /Catalog"), std::string::npos) << catalogue;
    EXPECT_NE(catalogue.find("/ViewerPreferences << /PrintScaling /None >>"), std::string::npos)
        << catalogue;
    EXPECT_GT(PdfPageCount(folder.File("s.pdf")), 0);
  }
}

}  // namespace
