// True size on paper through the whole printing system: with the resolution pair set to the
// queue's own resolution, the PDF that the queue delivers is turned back into dots and measured.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "DAltitude.h"
#include "PdfKit.h"
#include "PdfRaster.h"
#include "RealPrinting.h"
#include "SharedPages.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

class TrueSize : public RealPrinting {
 protected:
  // Prints one copy of the tool's sheet at the queue's resolution; the delivered pages as dots.
  std::vector<PageRaster> PrintAndRasterize(TSheet tool, int pages) {
    dpi_ = DeviceResolution();
    SetResolution(tool, dpi_ * 10, dpi_ * 10);
    Session().AnswerDialog(1, true);
    ClickPrint(tool);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    std::vector<PageRaster> rasters;
    if (jobs.size() != 1 || jobs[0].state != "completed") {
      ADD_FAILURE() << "expected one completed job, got " << jobs.size();
      return rasters;
    }
    const std::string pdf = PrivateCups::DeliveredPdf(jobs[0].id);
    EXPECT_EQ(PdfPageCount(pdf), pages);
    for (int page = 1; page <= pages; ++page) {
      std::string error;
      rasters.push_back(RasterizePdfPage(pdf, page, dpi_, &error));
      if (rasters.back().Empty()) {
        ADD_FAILURE() << error;
        return {};
      }
    }
    return rasters;
  }
  double Millimetres(double dots) const { return dots / dpi_ * kMillimetresPerInch; }
  int Dots(double millimetres) const {
    return static_cast<int>(std::lround(millimetres / kMillimetresPerInch * dpi_));
  }

  int dpi_ = 0;
};

// The first row, from the top, with any ink in it; -1 if the page is blank.
int FirstInkRow(const PageRaster& page) {
  for (int y = 0; y < page.Height(); ++y) {
    if (!RowRuns(page, y, 0, page.Width() - 1).empty()) {
      return y;
    }
  }
  return -1;
}

TEST_F(TrueSize, CalibrationSquareMeasures100Millimetres) {
  const std::vector<PageRaster> pages = PrintAndRasterize(TSheet::Calibration, 1);
  ASSERT_EQ(pages.size(), 1u);
  const PageRaster& page = pages[0];
  const int top = FirstInkRow(page);
  ASSERT_GE(top, 0) << "the page is blank";
  const std::vector<InkRun> topRow = RowRuns(page, top, 0, page.Width() - 1);
  const int left = topRow.front().first;
  // Just inside the outline's corner: the four lines of text start further in.
  const std::vector<InkRun> across = RowRuns(page, top + 10, 0, page.Width() - 1);
  const std::vector<InkRun> down = ColumnRuns(page, left + 10, 0, page.Height() - 1);
  ASSERT_GE(across.size(), 2u);
  ASSERT_GE(down.size(), 2u);
  const double width = Millimetres(across.back().last - across.front().first + 1);
  const double height = Millimetres(down.back().last - down.front().first + 1);
  EXPECT_NEAR(width, 100.0, 0.1) << "at " << dpi_ << " dpi";
  EXPECT_NEAR(height, 100.0, 0.1) << "at " << dpi_ << " dpi";
}

TEST_F(TrueSize, AltitudeStripsMeasure10By171Millimetres) {
  // Without numbers, so that nothing but the graduations crosses a strip.
  frmAltitude->RadioButton5->SetChecked(true);
  const std::vector<PageRaster> pages = PrintAndRasterize(TSheet::Altitude, 1);
  ASSERT_EQ(pages.size(), 1u);
  const PageRaster& page = pages[0];
  const int top = FirstInkRow(page);
  ASSERT_GE(top, 0) << "the page is blank";
  const int left = RowRuns(page, top, 0, page.Width() - 1).front().first;
  // Down the middle of the first strip: 91 graduations, the first and last on its ends.
  const std::vector<InkRun> graduations =
      ColumnRuns(page, left + Dots(10.0) / 2, 0, page.Height() - 1);
  ASSERT_EQ(graduations.size(), 91u);
  EXPECT_NEAR(Millimetres(graduations.back().Middle() - graduations.front().Middle()), 171.0, 0.1);
  // Across all four strips between the graduations of 0 and 1 degree: the five edges.
  const int between = (graduations[0].last + graduations[1].first) / 2;
  const std::vector<InkRun> edges = RowRuns(page, between, 0, page.Width() - 1);
  ASSERT_EQ(edges.size(), 5u);
  for (int strip = 0; strip < 4; ++strip) {
    SCOPED_TRACE("strip " + std::to_string(strip + 1));
    EXPECT_NEAR(Millimetres(edges[strip + 1].Middle() - edges[strip].Middle()), 10.0, 0.1);
  }
}

// The protractor's geometry, in inches from its centre, which is the top-left corner of sheet 1's
// frame. Sheet s has its frame's top-left corner at (kSheetLeft[s], kSheetTop[s]).
constexpr double kSheetLeft[] = {0, 7.5, 0, 7.5};
constexpr double kSheetTop[] = {0, 0, 10, 10};
constexpr int kFrameOffset = 50;  // dots from the page's corner to the frame's

double Radians(int degree) {
  return degree * std::numbers::pi / 180;
}

// A place where the rays leave one sheet and enter the next.
struct Join {
  const char* name;
  int from;  // sheet index, 0 to 3
  int to;
  bool vertical;  // the join is the right edge of `from`, else its bottom edge
  int firstRay;
  int lastRay;
};

constexpr Join kJoins[] = {
    {"sheet 1 right, sheet 2 left", 0, 1, true, 0, 53},
    {"sheet 1 bottom, sheet 3 top", 0, 2, false, 54, 90},
    {"sheet 2 bottom, sheet 4 top", 1, 3, false, 34, 53},
    {"sheet 3 right, sheet 4 left", 2, 3, true, 54, 69},
};

class ProtractorPages : public TrueSize {
 protected:
  void SetUp() override {
    TrueSize::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // The same protractor for every test here: printed and turned into dots once, unless
    // printing it failed, when each test prints it and says so.
    dpi_ = DeviceResolution();
    pages_ = SharedPages("protractor-" + std::to_string(dpi_) + "dpi", [&] {
      std::vector<PageRaster> printed = PrintAndRasterize(TSheet::Protractor, 4);
      return HasFailure() ? std::vector<PageRaster>{} : printed;
    });
    ASSERT_EQ(pages_.size(), 4u);
    right_ = static_cast<int>(std::lround(7.5 * dpi_)) + kFrameOffset;
    bottom_ = static_cast<int>(std::lround(10.0 * dpi_)) + kFrameOffset;
    // The page layout may keep a margin: dot (0, 0) is where sheet 4's frame, which no ray runs
    // along, has its top-left corner, 50 dots before it on each axis.
    const PageRaster& sheet4 = pages_[3];
    for (int y = 0; y < sheet4.Height() / 4 && originY_ < 0; ++y) {
      const std::vector<InkRun> runs = RowRuns(sheet4, y, 0, sheet4.Width() - 1);
      if (!runs.empty() && runs.front().Length() > 7 * dpi_) {
        originX_ = runs.front().first - kFrameOffset;
        originY_ = y - kFrameOffset;
      }
    }
    ASSERT_GE(originY_, 0) << "sheet 4 has no frame";
  }

  std::vector<InkRun> Runs(int sheet, bool column, int at, int from, int to) const {
    std::vector<InkRun> runs =
        column ? ColumnRuns(pages_[sheet], at + originX_, from + originY_, to + originY_)
               : RowRuns(pages_[sheet], at + originY_, from + originX_, to + originX_);
    const int shift = column ? originY_ : originX_;
    for (InkRun& run : runs) {
      run.first -= shift;
      run.last -= shift;
    }
    return runs;
  }

  // Where ray `degree` crosses a column (vertical) or a row of a sheet, in dots; the line of
  // the ray through the centre, so only good for finding its ink.
  double Expected(int sheet, int degree, bool column, double at) const {
    const double theta = Radians(degree);
    if (column) {
      const double u = (at - kFrameOffset) / dpi_ + kSheetLeft[sheet];
      return kFrameOffset + (u * std::tan(theta) - kSheetTop[sheet]) * dpi_;
    }
    const double v = (at - kFrameOffset) / dpi_ + kSheetTop[sheet];
    return kFrameOffset + (v * std::cos(theta) / std::sin(theta) - kSheetLeft[sheet]) * dpi_;
  }

  // How far the ray runs on the sheet from the line `edge` in `direction` (+1 or -1), as far
  // as the usual stretch of 1/3 inch.
  int Extent(int sheet, int degree, bool column, int edge, int direction) const {
    const int limit = column ? bottom_ : right_;
    int extent = 0;
    while (extent < dpi_ / 3) {
      const double crossing = Expected(sheet, degree, column, edge + direction * (extent + 1));
      if (crossing < kFrameOffset || crossing >= limit) {
        break;
      }
      ++extent;
    }
    return extent;
  }

  // Where the ray meets the line `edge` (a column or a row of dots), fitted through the middles
  // of its ink on every line next to the edge, on the side of `direction`.
  std::optional<double> CrossingAt(int sheet, int degree, bool column, int edge,
                                   int direction) const {
    // Graded weights: thick every ten degrees, medium every five, thin otherwise.
    const int thin = static_cast<int>(std::lround(dpi_ / 290.0));
    const int pen = degree % 10 == 0 ? 7 * thin : degree % 5 == 0 ? 3 * thin : thin;
    // A pen's width away from the ends of the ray on the sheet, where they are cut square.
    const int extent = Extent(sheet, degree, column, edge, direction);
    const int window = dpi_ / 40;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int d = pen + 2; d <= extent - pen - 2; ++d) {
      const int at = edge + direction * d;
      const double expected = Expected(sheet, degree, column, at);
      const int from = std::max(kFrameOffset - 20, static_cast<int>(expected) - window);
      const int to = std::min((column ? bottom_ : right_) - 5, static_cast<int>(expected) + window);
      const std::vector<InkRun> runs = Runs(sheet, column, at, from, to);
      const InkRun* run = NearestRun(runs, expected, window / 2.0);
      if (run == nullptr) {
        continue;
      }
      n += 1;
      sx += at;
      sy += run->Middle();
      sxx += static_cast<double>(at) * at;
      sxy += at * run->Middle();
    }
    if (n < 10) {
      return std::nullopt;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - slope * sx) / n;
    return offset + slope * edge;
  }

  std::vector<PageRaster> pages_;
  int originX_ = -1;  // the pixel of dot (0, 0)
  int originY_ = -1;
  int right_ = 0;   // the frame's right edge in dots: its outline is the column before
  int bottom_ = 0;  // the same for its bottom edge
};

TEST_F(ProtractorPages, RaysMeetAcrossEveryJoinWithinOneDot) {
  for (const Join& join : kJoins) {
    SCOPED_TRACE(join.name);
    for (int degree = join.firstRay; degree <= join.lastRay; ++degree) {
      SCOPED_TRACE("ray " + std::to_string(degree));
      // The sheets meet where one's right (bottom) edge is the other's left (top) edge.
      const std::optional<double> leaving =
          CrossingAt(join.from, degree, join.vertical, join.vertical ? right_ : bottom_, -1);
      const std::optional<double> entering =
          CrossingAt(join.to, degree, join.vertical, kFrameOffset, 1);
      ASSERT_TRUE(leaving.has_value()) << "the ray is missing near the edge it leaves by";
      ASSERT_TRUE(entering.has_value()) << "the ray is missing near the edge it enters by";
      EXPECT_NEAR(*leaving, *entering, 1.0);
    }
  }
}

TEST_F(ProtractorPages, FramesMeasure7Point5By10Inches) {
  for (int sheet = 0; sheet < 4; ++sheet) {
    SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
    // Along the middle of the frame, from its left (top) outline 50 dots in to its right
    // (bottom) outline, the last ink there.
    const std::vector<InkRun> across =
        Runs(sheet, false, (kFrameOffset + bottom_) / 2, -originX_, pages_[sheet].Width() - 1);
    const std::vector<InkRun> down =
        Runs(sheet, true, (kFrameOffset + right_) / 2, -originY_, pages_[sheet].Height() - 1);
    ASSERT_FALSE(across.empty());
    ASSERT_FALSE(down.empty());
    EXPECT_NEAR(Millimetres(across.back().last + 1 - kFrameOffset), 7.5 * kMillimetresPerInch, 0.1);
    EXPECT_NEAR(Millimetres(down.back().last + 1 - kFrameOffset), 10 * kMillimetresPerInch, 0.1);
  }
}

}  // namespace
