// korvane-export ring and tape as they land on paper: every tile's ink within the page's usable
// area, whatever the ring, the tape, the paper and the margin.

#include <gtest/gtest.h>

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
