// The margin of PDF, PNG and SVG pages: dot (0, 0) moved in from the paper's corner by whole
// dots, every page of a file alike, and at the default every sheet clear of a printer's
// unprintable border.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ExporterRuns.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The page's picture, whatever the format, at the grid's own resolution: one pixel a dot.
TGreyPicture PagePicture(const TScratchFolder& folder, const std::string& output, int page,
                         int dotsPerInch) {
  const std::string stem = output.substr(0, output.size() - 4);
  const std::string ending = output.substr(output.size() - 4);
  if (ending == ".pdf") {
    return RasterizePdf(folder.File(output), page, dotsPerInch, TPdfDots::Mono);
  }
  const std::string file = folder.File(stem + "-" + std::to_string(page) + ending);
  if (ending == ".png") {
    return ReadPng(file);
  }
  const std::string picture = folder.File("rendered.png");
  const std::string dpi = std::to_string(dotsPerInch);
  const std::string command = "rsvg-convert -d " + dpi + " -p " + dpi + " -b white -o " +
                              ShellQuoted(picture) + " " + ShellQuoted(file);
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadPng(picture);
}

struct ShiftCase {
  const char* name;
  const char* output;
  const char* margin;
  int dots;  // the margin in dots of the 300-dot grid
  std::vector<int> pages;
};

// What a margin does to a page is move it: the same dots, shifted right and down by the margin's
// whole dots, paper where the page's corner was. Nothing is redrawn, rounded or scaled.
TEST(ExporterMargin, MovesEveryPageByWholeDotsAndNothingElse) {
  const ShiftCase cases[] = {
      {"PNG, the default", "p.png", nullptr, 94, {1}},  // 8 mm = 94.49 dots
      {"PNG, a tenth of a millimetre: one dot", "p.png", "0.1", 1, {1}},
      {"SVG", "p.svg", "12.7", 150, {1}},
      // 95.67 dots: the nearest whole dot, not the one before it.
      {"PNG, 8.1 mm: rounded up", "p.png", "8.1", 96, {1}},
      {"PDF, 8.1 mm: rounded up", "p.pdf", "8.1", 96, {2}},
      {"PDF: the first page and the last alike", "p.pdf", "8.0", 94, {1, 4}},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder plain;
    const TScratchFolder moved;
    const std::vector<std::string> sheet = {"protractor", "--device-dpi", "300", "-o", c.output};
    std::vector<std::string> withMargin = sheet;
    if (c.margin != nullptr) {
      withMargin.insert(withMargin.end(), {"--margin", c.margin});
    }
    std::vector<std::string> withoutMargin = sheet;
    withoutMargin.insert(withoutMargin.end(), {"--margin", "0"});
    ASSERT_EQ(RunExporter(withoutMargin, plain.Path()).ExitCode, 0);
    const TExporterRun run = RunExporter(withMargin, moved.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    for (const int page : c.pages) {
      SCOPED_TRACE("page " + std::to_string(page));
      const TGreyPicture before = PagePicture(plain, c.output, page, 300);
      const TGreyPicture after = PagePicture(moved, c.output, page, 300);
      ASSERT_GT(before.Width, 0);
      ASSERT_EQ(after.Width, before.Width) << "the paper is the same";
      ASSERT_EQ(after.Height, before.Height);
      int inkDots = 0;
      int wrongDots = 0;
      for (int y = 0; y < after.Height; ++y) {
        for (int x = 0; x < after.Width; ++x) {
          const bool expected = x >= c.dots && y >= c.dots && before.Ink(x - c.dots, y - c.dots);
          inkDots += expected ? 1 : 0;
          wrongDots += after.Ink(x, y) != expected ? 1 : 0;
        }
      }
      EXPECT_GT(inkDots, 10000) << "the sheet is on the page";
      EXPECT_EQ(wrongDots, 0) << "dots that are not the page moved by " << c.dots;
    }
  }
}

struct BorderCase {
  const char* name;
  std::vector<std::string> arguments;  // the sheet and its settings
  int pages;
};

// At the default margin, a printer that cannot print within 5 mm of the paper's edges loses no
// dot of any sheet on A4 or Letter: the ink of every page, rendered, lies inside that border,
// and it is all the ink the sheet has (the same box as without a margin, where nothing is cut).
TEST(ExporterMargin, DefaultKeepsEverySheetClearOfAFiveMillimetreBorder) {
  const BorderCase cases[] = {
      {"calibration", {"calibration"}, 1},
      {"altitude", {"altitude"}, 1},
      {"altitude, the widest and longest strips",
       {"altitude", "--width", "40.0", "--length", "240.0"},
       1},
      {"protractor", {"protractor"}, 4},
  };
  constexpr int kRenderDpi = 600;
  const double border = 5.0 / kMillimetresPerInch * kRenderDpi;  // 118.1 pixels
  const double margin = 8.0 / kMillimetresPerInch * kRenderDpi;  // the default, 189.0 pixels
  for (const BorderCase& c : cases) {
    for (const char* paper : {"a4", "letter"}) {
      SCOPED_TRACE(std::string(c.name) + " on " + paper);
      const TScratchFolder folder;
      std::vector<std::string> arguments = c.arguments;
      arguments.insert(arguments.end(), {"--paper", paper, "-o", "default.pdf"});
      ASSERT_EQ(RunExporter(arguments, folder.Path()).ExitCode, 0);
      arguments.back() = "corner.pdf";
      arguments.insert(arguments.end(), {"--margin", "0"});
      ASSERT_EQ(RunExporter(arguments, folder.Path()).ExitCode, 0);
      for (int page = 1; page <= c.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const TGreyPicture picture =
            RasterizePdf(folder.File("default.pdf"), page, kRenderDpi, TPdfDots::Mono);
        const TInkBox ink = InkBox(picture);
        const TInkBox whole =
            InkBox(RasterizePdf(folder.File("corner.pdf"), page, kRenderDpi, TPdfDots::Mono));
        ASSERT_TRUE(ink.Found);
        ASSERT_TRUE(whole.Found);
        EXPECT_GE(ink.Left, border);
        EXPECT_GE(ink.Top, border);
        EXPECT_LE(ink.Right, picture.Width - 1 - border);
        EXPECT_LE(ink.Bottom, picture.Height - 1 - border);
        EXPECT_NEAR(ink.Left - whole.Left, margin, 1.0);
        EXPECT_NEAR(ink.Top - whole.Top, margin, 1.0);
        EXPECT_NEAR(ink.Right - ink.Left, whole.Right - whole.Left, 1.0);
        EXPECT_NEAR(ink.Bottom - ink.Top, whole.Bottom - whole.Top, 1.0);
      }
    }
  }
}

}  // namespace
