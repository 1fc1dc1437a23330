#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "DAzimuth.h"
#include "ImageTarget.h"
#include "Printer.h"
#include "TestSession.h"

namespace {

// At 200 dots per inch, printed at 200 dots per inch, a frame's inside is 7.5 by 10 inches.
constexpr int kDotsPerInch = 200;
constexpr int kTileWidth = 1500;
constexpr int kTileHeight = 2000;
constexpr int kFrameCorner = 50;

// The insides of the four frames joined edge to edge, one flag a dot: the quarter plane with
// its centre at (0, 0).
class Mosaic {
 public:
  Mosaic() : ink_(static_cast<std::size_t>(Width()) * Height()) {}
  static int Width() { return 2 * kTileWidth; }
  static int Height() { return 2 * kTileHeight; }

  // Sheet 1 top left, 2 right of it, 3 below it, 4 below 2.
  void Place(const TPageImage& page, int sheet) {
    const int left = (sheet - 1) % 2 * kTileWidth;
    const int top = (sheet - 1) / 2 * kTileHeight;
    for (int y = 0; y < kTileHeight; ++y) {
      for (int x = 0; x < kTileWidth; ++x) {
        ink_[Index(left + x, top + y)] = page.Ink(kFrameCorner + x, kFrameCorner + y);
      }
    }
  }

  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width() && y < Height() && ink_[Index(x, y)] != 0;
  }

  // The middle of the ray's ink within reach of a place along a column or a row, frame lines
  // left out; NAN if none.
  double InkCentreInColumn(int x, double y, int reach) const {
    double sum = 0;
    int count = 0;
    for (int row = static_cast<int>(std::floor(y)) - reach; row <= std::ceil(y) + reach; ++row) {
      if (Ink(x, row) && !OnFrame(x, row)) {
        sum += row;
        ++count;
      }
    }
    return count == 0 ? NAN : sum / count;
  }
  double InkCentreInRow(int y, double x, int reach) const {
    double sum = 0;
    int count = 0;
    for (int col = static_cast<int>(std::floor(x)) - reach; col <= std::ceil(x) + reach; ++col) {
      if (Ink(col, y) && !OnFrame(col, y)) {
        sum += col;
        ++count;
      }
    }
    return count == 0 ? NAN : sum / count;
  }

  // Draws the mosaic, reduced by scale (a dot inked if any of its block is), onto a picture of
  // the platform's own and saves it.
  bool SavePng(const std::string& path, int scale) const {
    const int width = Width() / scale;
    const int height = Height() / scale;
    // The picture is an A4 page: the resolution at which that page just holds the mosaic.
    const int pageDotsPerInch =
        static_cast<int>(std::ceil(std::max(width * 25.4 / 210, height * 25.4 / 297)));
    TImageTarget target(pageDotsPerInch, TPaper::A4);
    std::unique_ptr<TSurface> surface = target.StartJob("mosaic");
    for (int y = 0; y < height; ++y) {
      int runStart = -1;
      for (int x = 0; x <= width; ++x) {
        const bool ink = x < width && BlockInk(x, y, scale);
        if (ink && runStart < 0) {
          runStart = x;
        } else if (!ink && runStart >= 0) {
          surface->Line(runStart, y, x, y, 1);  // dots runStart to x - 1
          runStart = -1;
        }
      }
    }
    surface->Finish();
    return !target.Pages().empty() && target.Pages()[0].SavePng(path);
  }

 private:
  // The outlines of the four frames: the first and last dots of each tile.
  static bool OnFrame(int x, int y) {
    const int across = x % kTileWidth;
    const int down = y % kTileHeight;
    return across == 0 || across == kTileWidth - 1 || down == 0 || down == kTileHeight - 1;
  }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * Width() + x; }
  bool BlockInk(int x, int y, int scale) const {
    for (int dy = 0; dy < scale; ++dy) {
      for (int dx = 0; dx < scale; ++dx) {
        if (Ink(x * scale + dx, y * scale + dy)) {
          return true;
        }
      }
    }
    return false;
  }

  std::vector<std::uint8_t> ink_;
};

// Each shared edge of the mosaic, the rays that cross it, and where.
struct Join {
  const char* name;
  bool vertical;  // the edge runs down the mosaic (sheet 1 | 2, sheet 3 | 4)
  int at;         // the first dot beyond the edge, across it
  int firstRay, lastRay;
};

// How far the ray's ink lies from its ideal line, on average over a few dots on one side of an
// edge (side -1 before it, +1 beyond it); NAN where ink is missing. Places whose search would
// reach a frame line across the ray are passed over: near the mosaic's centre a ray runs along
// the frames for a while.
double MeanOffset(const Mosaic& mosaic, const Join& join, long double slope, int side) {
  constexpr int kAway = 3;  // clear of the frame lines along the edge
  constexpr int kSamples = 8;
  constexpr int kReach = 6;
  double sum = 0;
  int samples = 0;
  for (int k = kAway; samples < kSamples && k < 40; ++k) {
    const int across = side < 0 ? join.at - 1 - k : join.at + k;
    const double ideal = join.vertical ? across * slope : across / slope;
    const int frameStep = join.vertical ? kTileHeight : kTileWidth;
    const double toFrame = std::fabs(std::remainder(ideal + 0.5, frameStep));
    if (toFrame <= kReach + 1) {
      continue;
    }
    sum += (join.vertical ? mosaic.InkCentreInColumn(across, ideal, kReach)
                          : mosaic.InkCentreInRow(across, ideal, kReach)) -
           ideal;
    ++samples;
  }
  return samples == 0 ? NAN : sum / samples;
}

TEST(ProtractorPaper, FourSheetsJoinIntoOneQuarterPlane) {
  TestSession session;
  TImageTarget paper(kDotsPerInch, TPaper::A4);
  Printer()->SetTarget(&paper);
  frmAzimuth->hsbDotsPerInchHor->SetPosition(10 * kDotsPerInch);
  frmAzimuth->vsbDotsPerInchVer->SetPosition(10 * kDotsPerInch);
  frmAzimuth->PrintProtractor(1, true);
  Printer()->SetTarget(&session.Recording());
  ASSERT_EQ(paper.Pages().size(), 4u);

  Mosaic mosaic;
  for (int sheet = 1; sheet <= 4; ++sheet) {
    mosaic.Place(paper.Pages()[sheet - 1], sheet);
  }
  EXPECT_TRUE(mosaic.SavePng("protractor_mosaic.png", 1));
  EXPECT_TRUE(mosaic.SavePng("protractor_mosaic_preview.png", 4));

  // In the mosaic's dots ray i runs from the centre (0, 0) with slope tan i. On either side of
  // an edge, a few dots away from the frame lines, its ink must lie on that one line, and the
  // two sides must agree with each other, so that the ray goes on without a step.
  const Join joins[] = {
      {"sheet 1 | sheet 2", true, kTileWidth, 1, 53},
      {"sheet 1 over sheet 3", false, kTileHeight, 54, 89},
      {"sheet 2 over sheet 4", false, kTileHeight, 34, 53},
      {"sheet 3 | sheet 4", true, kTileWidth, 54, 69},
  };
  for (const Join& join : joins) {
    for (int degree = join.firstRay; degree <= join.lastRay; ++degree) {
      SCOPED_TRACE(std::string(join.name) + ", ray " + std::to_string(degree));
      const long double slope = std::tan(degree * 3.14159265358979323846L / 180);
      const double offBefore = MeanOffset(mosaic, join, slope, -1);
      const double offBeyond = MeanOffset(mosaic, join, slope, +1);
      ASSERT_FALSE(std::isnan(offBefore)) << "no ink before the edge";
      ASSERT_FALSE(std::isnan(offBeyond)) << "no ink beyond the edge";
      EXPECT_LE(std::fabs(offBefore), 1.0);
      EXPECT_LE(std::fabs(offBeyond), 1.0);
      EXPECT_LE(std::fabs(offBefore - offBeyond), 0.75) << "the ray steps at the edge";
    }
  }
}

}  // namespace
