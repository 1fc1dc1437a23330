/*
 * Runs the exporter and measures the files it leaves: the size and place of the calibration
 * square, the order of PDF pages, the names and pixel sizes of PNG pages, and the folder after a
 * refused or a very large job. Each run gets a fresh scratch folder, so its listing shows exactly
 * what the run wrote. PDF pages are rendered to grey pictures and PNG pages read directly, after
 * which the same ink box measures both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ExporterRuns.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

// One PDF job and where its square must lie. The margin is given in whole dots of the grid because
// the exporter rounds it to them: 8 mm on 600 dots is 188.98, so 189.
struct TrueSizeCase {
  const char* name;
  std::vector<std::string> arguments;  // after the sheet, before -o
  int gridDpi;                         // the resolution pair and the PDF's dot grid
  double pageWidth;                    // millimetres
  double pageHeight;
  int marginDots;  // dot (0, 0) from the page's corner, in dots of the grid
};

TEST(ExporterPdf, CalibrationSquareIs100MillimetresFromThePageCorner) {
  const TrueSizeCase cases[] = {
      {"the defaults alone: 8 mm in, 377.95 dots rounded", {}, 1200, 210, 297, 378},
      {"the grid alone", {"--device-dpi", "600"}, 600, 210, 297, 189},
      {"A4 on a 600 dot grid, no margin",
       {"--resolution", "600.0,600.0", "--device-dpi", "600", "--margin", "0"},
       600,
       210,
       297,
       0},
      {"Letter, no margin",
       {"--resolution", "600.0,600.0", "--device-dpi", "600", "--paper", "letter", "--margin",
        "0.0"},
       600,
       215.9,
       279.4,
       0},
      {"1200 dot grid at 1200 by 1200, no margin",
       {"--resolution", "1200.0,1200.0", "--device-dpi", "1200", "--margin", "0"},
       1200,
       210,
       297,
       0},
      {"Letter, a margin of half an inch",
       {"--paper", "letter", "--device-dpi", "300", "--margin", "12.7"},
       300,
       215.9,
       279.4,
       150},
  };
  constexpr int kRenderDpi = 600;
  // A length in millimetres becomes pixels of the rendering, so the expected side is the same
  // whatever grid the page was drawn on.
  const double side = 100.0 / kMillimetresPerInch * kRenderDpi;  // 2362.2 pixels
  for (const TrueSizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    std::vector<std::string> arguments = {"calibration"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.insert(arguments.end(), {"-o", "square.pdf"});
    const TExporterRun run = RunExporter(arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string pdf = folder.File("square.pdf");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"square.pdf"});
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_NE(PdfText(pdf).find("This should be a 100mm x 100mm square."), std::string::npos);
    // The paper itself, as PNG and SVG pages have it, not the nearest whole points.
    const TPdfPageSize paper = PdfPageSize(pdf, 1);
    // A PDF measures in points, 72 to the inch. The tolerance is tight enough to catch rounding to
    // whole points: A4 would be 595 points wide, or 209.90 mm, not 210.
    EXPECT_NEAR(paper.Width / 72 * kMillimetresPerInch, c.pageWidth, 0.001);
    EXPECT_NEAR(paper.Height / 72 * kMillimetresPerInch, c.pageHeight, 0.001);

    // The square's outline is the outermost ink; its corner is 200 dots from dot (0, 0).
    const TInkBox square = InkBox(RenderPdfPage(pdf, 1, kRenderDpi, 3200, 3200));
    ASSERT_TRUE(square.Found);
    // Turns dots of the page's grid into rendered pixels. With the defaults (200 + 378) x 600 /
    // 1200 = 289; with half an inch on 300 dots (200 + 150) x 600 / 300 = 700.
    const double corner = (200.0 + c.marginDots) * kRenderDpi / c.gridDpi;
    EXPECT_NEAR(square.Left, corner, 1.0);
    EXPECT_NEAR(square.Top, corner, 1.0);
    // Left and Right are both inked pixels, so the width is their difference plus one.
    EXPECT_NEAR(square.Right - square.Left + 1, side, 1.0);
    EXPECT_NEAR(square.Bottom - square.Top + 1, side, 1.0);
  }
}

// One job and the sheet expected on each page. The numbers serve just to say which pages are
// alike; they are not looked up in the file.
struct PageOrderCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<int> sheetOfPage;  // pages showing the same sheet are the same picture
};

TEST(ExporterPdf, HoldsEveryPageOfEveryJobInOrder) {
  const PageOrderCase cases[] = {
      {"calibration, three copies", {"calibration", "--copies", "3"}, {1, 1, 1}},
      {"protractor, two copies collated",
       {"protractor", "--copies", "2"},
       {1, 2, 3, 4, 1, 2, 3, 4}},
      {"protractor, two copies uncollated",
       {"protractor", "--copies", "2", "--no-collate"},
       {1, 1, 2, 2, 3, 3, 4, 4}},
  };
  for (const PageOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--device-dpi", "300", "-o", "sheets.pdf"});
    const TExporterRun run = RunExporter(arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string pdf = folder.File("sheets.pdf");
    // Must hold before the loops below, which use one index for both pages and sheetOfPage.
    ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(c.sheetOfPage.size()));
    std::vector<TGreyPicture> pages;
    for (std::size_t page = 1; page <= c.sheetOfPage.size(); ++page) {
      // A coarse rendering is enough to tell the sheets apart and keeps comparing whole pictures
      // cheap.
      pages.push_back(RenderPdfPage(pdf, static_cast<int>(page), 40));
      // Blank pages would all be equal, so ink is required before pictures are compared.
      ASSERT_TRUE(InkBox(pages.back()).Found) << "page " << page;
    }
    for (std::size_t a = 0; a < pages.size(); ++a) {
      for (std::size_t b = a + 1; b < pages.size(); ++b) {
        // Checks both ways: pages of the same sheet must match and pages of different sheets must
        // not. For two collated copies, pages 1 and 5 are alike while 1 and 2 differ.
        EXPECT_EQ(pages[a].Pixels == pages[b].Pixels, c.sheetOfPage[a] == c.sheetOfPage[b])
            << "pages " << a + 1 << " and " << b + 1;
      }
    }
  }
}

struct PictureCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> files;
  int width;
  int height;
};

// The paper in dots is rounded to the nearest pixel: A4 at 300 is 2480.3 by 3507.9, so 2480 by
// 3508. Letter at 200 comes out whole, 1700 by 2200.
TEST(ExporterPng, OnePictureAPageOnTheDeviceGrid) {
  const PictureCase cases[] = {
      {"calibration, two copies, A4 at 300",
       {"calibration", "--copies", "2", "--resolution", "300.0,300.0", "--device-dpi", "300", "-o",
        "cal.png"},
       {"cal-1.png", "cal-2.png"},
       2480,
       3508},
      {"protractor on Letter at 200",
       {"protractor", "--device-dpi", "200", "--paper", "letter", "-o", "sheets.PNG"},
       {"sheets-1.PNG", "sheets-2.PNG", "sheets-3.PNG", "sheets-4.PNG"},
       1700,
       2200},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    const TExporterRun run = RunExporter(c.arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // The page number goes before the ending, whose case is kept, and no file bears the plain
    // output name, even where a single name was asked for.
    EXPECT_EQ(folder.Names(), c.files);
    for (const std::string& name : c.files) {
      const TGreyPicture page = ReadPng(folder.File(name));
      EXPECT_EQ(page.Width, c.width) << name;
      EXPECT_EQ(page.Height, c.height) << name;
      EXPECT_TRUE(InkBox(page).Found) << name;
    }
  }
}

// PNG dots are read without any rendering between, so the edges must match exactly. The side is
// 100 / 25.4 x 300 = 1181.1, so 1181 dots.
TEST(ExporterPng, CalibrationSquareLiesOnItsDots) {
  // At 300 by 300 on a 300 dot grid: rect 200 200 1381 1381, so ink from dot 200 to dot 1380.
  const TScratchFolder folder;
  const TExporterRun run = RunExporter({"calibration", "--resolution", "300.0,300.0",
                                        "--device-dpi", "300", "--margin", "0", "-o", "cal.png"},
                                       folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const TInkBox square = InkBox(ReadPng(folder.File("cal-1.png")));
  EXPECT_EQ(square.Left, 200);
  EXPECT_EQ(square.Top, 200);
  EXPECT_EQ(square.Right, 1380);
  EXPECT_EQ(square.Bottom, 1380);
}

TEST(ExporterOutput, APageNameThatCannotBeWrittenLeavesNoneOfThePages) {
  // The second page's name is taken by a folder: refused as a bad output, before any page.
  const TScratchFolder folder;
  // Has to exist before the run, so that the exporter meets a name it cannot replace with a file.
  std::filesystem::create_directory(folder.File("cal-2.png"));
  const TExporterRun run = RunExporter(
      {"calibration", "--copies", "2", "--device-dpi", "200", "-o", "cal.png"}, folder.Path());
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Err.find("cal-2.png"), std::string::npos) << run.Err;
  // cal-1.png could have been written, but must not be there: a job is refused as a whole.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"cal-2.png"});
}

// With three standard streams open, 1020 more files would leave room for one, too few for the
// other files a process needs.
TEST(ExporterOutput, AllCopiesUnderTheDefaultOpenFileLimit) {
  // 255 protractors are 1020 pages, each its own file, where Debian lets a process hold 1024
  // open files: the pages must not each keep one open until they are put in place.
  for (const char* ending : {".svg", ".png"}) {
    SCOPED_TRACE(ending);
    const TScratchFolder folder;
    const std::string output = std::string("p") + ending;
    const TExporterRun run = RunExporterAfter(
        "ulimit -n 1024; ", {"protractor", "--copies", "255", "--device-dpi", "200", "-o", output},
        folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> names = folder.Names();
    EXPECT_EQ(names.size(), 1020u);
    for (const std::string& name : names) {
      // A leading dot marks a leftover working file rather than a finished page.
      EXPECT_NE(name.front(), '.') << "left behind: " << name;
    }
    const auto content = [&](int page) {
      std::ifstream file(folder.File("p-" + std::to_string(page) + ending), std::ios::binary);
      std::ostringstream bytes;
      bytes << file.rdbuf();
      return bytes.str();
    };
    EXPECT_FALSE(content(4).empty());
    // Copies are collated, so page 1020 is sheet 4 of the last copy and must equal page 4 byte for
    // byte. Page 1019 is sheet 3 and must differ, which shows that the comparison can tell sheets
    // apart.
    EXPECT_EQ(content(1020), content(4));
    EXPECT_NE(content(1019), content(4));
  }
}

}  // namespace
