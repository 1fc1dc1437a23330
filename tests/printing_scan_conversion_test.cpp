// The dot drawing's scan conversion: which dots a line's band, a box and an outline cover,
// against a model of its own; the same dots wherever a page is moved or split into bands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DotDrawing.h"
#include "DotRows.h"
#include "ScanConversion.h"
#include "TestSession.h"

namespace {

// The dots of a block as text rows, '#' for ink, for readable failures.
std::string Picture(const TDotRows& rows) {
  std::string text;
  for (int y = rows.Top(); y < rows.Top() + rows.Height(); ++y) {
    for (int x = 0; x < rows.Width(); ++x) {
      text += rows.Ink(x, y) ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}

// The band of a line by its definition: a dot is covered when its centre lies across the line
// within [-pen/2, pen/2) and along it within [-1/2, L - 1/2) from the start, L the line's
// length. Where L is a whole number the test is made in whole numbers (ties are real there);
// elsewhere no centre lies on a bound, and long double tells the sides apart.
bool ModelCovers(int x1, int y1, int x2, int y2, int pen, int x, int y) {
  const long long dx = x2 - x1;
  const long long dy = y2 - y1;
  const long long ex = x - x1;
  const long long ey = y - y1;
  const long long along = ex * dx + ey * dy;   // L times the distance along
  const long long across = ey * dx - ex * dy;  // L times the distance across
  const long long square = dx * dx + dy * dy;
  const auto length = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(square))));
  if (length * length == square) {
    // Doubled, so that half a dot is whole: -L <= 2 along < 2 L^2 - L, -pen L <= 2 across < pen L.
    return -length <= 2 * along && 2 * along < 2 * square - length && -pen * length <= 2 * across &&
           2 * across < pen * length;
  }
  const long double l = std::sqrt(static_cast<long double>(square));
  const long double t = static_cast<long double>(along) / l;
  const long double s = static_cast<long double>(across) / l;
  return -0.5L <= t && t < l - 0.5L && -pen / 2.0L <= s && s < pen / 2.0L;
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2, pen;
};

TEST(ScanConversion, LineBandsCoverTheDotsTheirDefinitionGives) {
  constexpr int kWidth = 90;
  constexpr int kHeight = 80;
  std::vector<LineCase> cases = {
      {"a shallow line, pen 1", 5, 10, 80, 17, 1},
      {"a steep line, pen 2", 40, 2, 47, 75, 2},
      {"45 degrees, pen 1", 10, 10, 60, 60, 1},
      {"45 degrees, pen 4", 60, 10, 10, 60, 4},
      {"3-4-5, pen 1: whole lengths, centres on the bounds", 10, 10, 40, 50, 1},
      {"3-4-5 backwards, pen 2", 40, 50, 10, 10, 2},
      {"5-12-13, pen 3", 70, 5, 20, 125, 3},
      {"one dot aslant", 30, 30, 31, 31, 1},
      {"a knight's move, pen 5", 30, 30, 32, 31, 5},
      {"from outside on the left, pen 3", -40, 30, 50, 45, 3},
      {"past the bottom right, pen 2", 20, 20, 200, 170, 2},
      {"wholly outside", -50, -50, -10, -5, 5},
      {"crossing the block from above to below", 45, -100, 55, 300, 1},
      {"from far away on both sides, pen 3", -100000, 20, 100000, 60, 3},
      {"from a million dots above", 30, -1000000, 40, 1000000, 4},
  };
  // Every octant, every pen from 1 to 5.
  const int directions[][2] = {{37, 11},   {11, 37},   {-11, 37}, {-37, 11},
                               {-37, -11}, {-11, -37}, {11, -37}, {37, -11}};
  for (int octant = 0; octant < 8; ++octant) {
    for (int pen = 1; pen <= 5; ++pen) {
      cases.push_back(
          {"octant", 45, 40, 45 + directions[octant][0], 40 + directions[octant][1], pen});
    }
  }
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + std::to_string(c.x1) + "," + std::to_string(c.y1) +
                 " to " + std::to_string(c.x2) + "," + std::to_string(c.y2) + " pen " +
                 std::to_string(c.pen));
    TDotRows rows(kWidth, kHeight);
    rows.Restart(0);
    FillLineBand(rows, c.x1, c.y1, c.x2, c.y2, c.pen);
    TDotRows model(kWidth, kHeight);
    model.Restart(0);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (ModelCovers(c.x1, c.y1, c.x2, c.y2, c.pen, x, y)) {
          model.Paint(y, x, x + 1, true);
        }
      }
    }
    EXPECT_EQ(Picture(rows), Picture(model));
  }
}

TEST(ScanConversion, ABandCoversAsManyDotsAsItsAreaWhereCentresLieOnItsBounds) {
  // Along 10 x (3, 4) a line is 50 dots long and many centres lie exactly on its bounds: the
  // half-open bounds count each such centre on one side only, so a pen p covers 50 p dots,
  // the first dot in, the end dot out, and no row between the ends without ink.
  for (int pen = 1; pen <= 5; ++pen) {
    SCOPED_TRACE("pen " + std::to_string(pen));
    TDotRows rows(60, 60);
    rows.Restart(0);
    FillLineBand(rows, 10, 5, 40, 45, pen);
    int ink = 0;
    for (int y = 0; y < 60; ++y) {
      int inRow = 0;
      for (int x = 0; x < 60; ++x) {
        inRow += rows.Ink(x, y) ? 1 : 0;
      }
      ink += inRow;
      if (y >= 5 && y < 45) {
        EXPECT_GT(inRow, 0) << "row " << y;
      }
    }
    EXPECT_EQ(ink, 50 * pen);
    EXPECT_TRUE(rows.Ink(10, 5));
    EXPECT_FALSE(rows.Ink(40, 45));
  }
}

// An outline of one path through the corners, in dots.
TOutline Path(std::initializer_list<std::pair<double, double>> corners) {
  TOutline outline;
  bool first = true;
  for (const auto& [x, y] : corners) {
    if (first) {
      outline.MoveTo(x, y);
      first = false;
    } else {
      outline.LineTo(x, y);
    }
  }
  outline.Close();
  return outline;
}

TEST(ScanConversion, OutlinesFillTheDotsWhoseCentresTheyWindRound) {
  const struct {
    const char* name;
    std::vector<TOutline> outlines;
    std::string expected;
  } cases[] = {
      {"a square from centre to centre keeps its left and upper edges' dots",
       {Path({{1.5, 1.5}, {4.5, 1.5}, {4.5, 3.5}, {1.5, 3.5}})},
       "......\n"
       ".###..\n"
       ".###..\n"
       "......\n"},
      {"two squares that meet share no dot and leave none out",
       {Path({{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}}),
        Path({{2.5, 0.5}, {5.5, 0.5}, {5.5, 2.5}, {2.5, 2.5}})},
       "#####.\n"
       "#####.\n"
       "......\n"
       "......\n"},
      {"a square drawn either way round",
       {Path({{1, 1}, {1, 3}, {4, 3}, {4, 1}})},
       "......\n"
       ".###..\n"
       ".###..\n"
       "......\n"},
      {"a square of whole dots from corner to corner",
       {Path({{0, 0}, {5, 0}, {5, 4}, {0, 4}})},
       "#####.\n"
       "#####.\n"
       "#####.\n"
       "#####.\n"},
      {"a triangle",
       {Path({{0, 0}, {6, 0}, {0, 4}})},
       "#####.\n"
       "####..\n"
       "##....\n"
       "#.....\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDotRows rows(6, 4);
    rows.Restart(0);
    for (const TOutline& outline : c.outlines) {
      FillOutline(rows, outline, 0, 0, true);
    }
    EXPECT_EQ(Picture(rows), c.expected);
  }
  // The hole: the outer square and an inner one against it, in one outline.
  TOutline ring;
  ring.MoveTo(0, 0);
  ring.LineTo(5, 0);
  ring.LineTo(5, 4);
  ring.LineTo(0, 4);
  ring.MoveTo(1, 1);
  ring.LineTo(1, 3);
  ring.LineTo(4, 3);
  ring.LineTo(4, 1);
  ring.Close();
  TDotRows rows(6, 4);
  rows.Restart(0);
  FillOutline(rows, ring, 0, 0, true);
  EXPECT_EQ(Picture(rows),
            "#####.\n"
            "#...#.\n"
            "#...#.\n"
            "#####.\n");
  // Painted white again over ink, moved by whole dots.
  FillOutline(rows, Path({{0, 0}, {2, 0}, {2, 1}, {0, 1}}), 3, 3, false);
  EXPECT_EQ(Picture(rows),
            "#####.\n"
            "#...#.\n"
            "#...#.\n"
            "###...\n");
}

// Lines at many angles and pens, rectangles over them, texts turned every way, opaque and
// transparent, across the page and over its edges.
void DrawMixed(TSurface& surface) {
  for (int i = 0; i < 24; ++i) {
    surface.Line(20 + 37 * i, 15 + (i * 53) % 300, 600 - 23 * i, 420 - (i * 71) % 380, 1 + i % 5);
  }
  surface.Line(-30, 200, 700, 260, 3);
  surface.Rectangle(100, 100, 260, 190, 3);
  surface.Rectangle(500, -20, 640, 60, 2);
  for (int turn = 0; turn < 3600; turn += 450) {
    TTextStyle style;
    style.Face = turn % 900 == 0 ? "Times New Roman" : "MS Sans Serif";
    style.Height = 40 + turn / 100;
    style.Escapement = turn + (turn % 900 == 0 ? 0 : 7);
    style.Transparent = turn % 1800 != 0;
    surface.Text(300, 230, "10 20 90", style);
  }
}

// The drawing on a page of the size, its dot (0, 0) at (left, top), in blocks of bandHeight
// rows, each block drawn afresh as the page bands are.
std::vector<std::string> DrawInBands(int width, int height, int left, int top, int bandHeight,
                                     const std::function<void(TSurface&)>& draw) {
  std::vector<std::string> picture;
  TDotRows rows(width, bandHeight);
  TTextShapes texts(600);
  for (int y = 0; y < height; y += bandHeight) {
    rows.Restart(y);
    TDotDrawing surface(rows, left, top, texts);
    draw(surface);
    for (int row = y; row < std::min(y + bandHeight, height); ++row) {
      std::string line;
      for (int x = 0; x < width; ++x) {
        line += rows.Ink(x, row) ? '#' : '.';
      }
      picture.push_back(line);
    }
  }
  return picture;
}

TEST(BandDrawing, APageMovedByWholeDotsMovesEveryDotAndChangesNone) {
  TestSession::StartPlatform();  // the installed fonts
  constexpr int kWidth = 720;
  constexpr int kHeight = 480;
  constexpr int kMargin = 40;  // room for the moves, so that nothing moves off the page
  const auto inner = [&](const std::vector<std::string>& page, int left, int top) {
    std::vector<std::string> part;
    for (int y = kMargin; y < kHeight - kMargin; ++y) {
      part.push_back(page[y + top].substr(kMargin + left, kWidth - 2 * kMargin));
    }
    return part;
  };
  const std::vector<std::string> still = DrawInBands(kWidth, kHeight, 0, 0, kHeight, DrawMixed);
  const struct {
    int left, top;
  } moves[] = {{1, 0}, {0, 1}, {7, 13}, {-5, 3}, {-31, -29}, {33, -1}};
  for (const auto& move : moves) {
    SCOPED_TRACE("moved " + std::to_string(move.left) + ", " + std::to_string(move.top));
    const std::vector<std::string> moved =
        DrawInBands(kWidth, kHeight, move.left, move.top, kHeight, DrawMixed);
    EXPECT_EQ(inner(moved, move.left, move.top), inner(still, 0, 0));
  }
}

TEST(BandDrawing, TheDotsDoNotDependOnWhereTheBandsSplit) {
  TestSession::StartPlatform();
  constexpr int kWidth = 720;
  constexpr int kHeight = 480;
  const std::vector<std::string> whole = DrawInBands(kWidth, kHeight, 0, 0, kHeight, DrawMixed);
  long ink = 0;
  for (const std::string& row : whole) {
    ink += static_cast<long>(std::count(row.begin(), row.end(), '#'));
  }
  EXPECT_GT(ink, 20000);
  for (const int band : {1, 2, 7, 64, 100, 479}) {
    SCOPED_TRACE("bands of " + std::to_string(band) + " rows");
    EXPECT_EQ(DrawInBands(kWidth, kHeight, 0, 0, band, DrawMixed), whole);
  }
}

}  // namespace
