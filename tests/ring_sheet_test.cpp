// The azimuth ring: its graduations against the exact circle, its tiles and what neighbouring
// pages share, read back from the trace in the sheet's own dots.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "RecordedPieces.h"
#include "RingGeometry.h"
#include "RingSheet.h"

namespace {

struct RingCase {
  const char* name;
  int diameter;  // tenths of a millimetre
  int zero;      // tenths of a degree
  bool clockwise;
  int division;    // tenths of a degree
  int horizontal;  // tenths of a dot per inch
  int vertical;
};

const RingCase kRings[] = {
    {"100 mm, clockwise, 1 degree, 360.7 by 361.5", 1000, 0, true, 10, 3607, 3615},
    {"100 mm, anticlockwise from 90, half degrees, 600 by 1200", 1000, 900, false, 5, 6000, 12000},
    {"457.2 mm, clockwise from 237.5, 2 degrees, 1200 by 1199.3", 4572, 2375, true, 20, 12000,
     11993},
    {"457.2 mm, anticlockwise, half degrees, 300 by 300", 4572, 0, false, 5, 3000, 3000},
    {"3000 mm, clockwise from 359.9, 5 degrees, 3200 by 2000", 30000, 3599, true, 50, 32000, 20000},
    {"3000 mm, anticlockwise from 45, 1 degree, 1200 by 1200", 30000, 450, false, 10, 12000, 12000},
};

TRingSettings Settings(const RingCase& c) {
  TRingSettings settings;
  settings.Diameter = c.diameter;
  settings.Band = 250;
  settings.Zero = c.zero;
  settings.Marks.Forward = c.clockwise;
  settings.Marks.Division = c.division;
  settings.Pages.DotsPerInchHor = c.horizontal;
  settings.Pages.DotsPerInchVer = c.vertical;
  return settings;
}

// Dots per millimetre, worked out here in plain long double.
long double PerMm(int tenthsPerInch) {
  return tenthsPerInch / 10.0L / 25.4L;
}

// How far apart two points given in millimetres are, in dots of the sheet.
long double DotsApart(long double kx, long double ky, long double x1, long double y1,
                      long double x2, long double y2) {
  return std::hypot((x1 - x2) * kx, (y1 - y2) * ky);
}

TEST(RingGeometry, GraduationsLieOnTheExactCircleAlongTheRadius) {
  for (const RingCase& c : kRings) {
    SCOPED_TRACE(c.name);
    const TRingSettings settings = Settings(c);
    const TRingSizes sizes = MeasureRing(settings);
    const long double kx = PerMm(c.horizontal);
    const long double ky = PerMm(c.vertical);
    const long double radius = c.diameter / 20.0L;
    const std::vector<TScaleMark> marks = RingMarks(settings, sizes);
    ASSERT_EQ(marks.size(), 3600u / c.division);
    for (const TScaleMark& mark : marks) {
      // The exact mark: clockwise from the top by zero plus or minus the value.
      const long double degrees = (c.zero + (c.clockwise ? mark.Value : -mark.Value)) / 10.0L;
      const long double a = degrees * 3.141592653589793238L / 180;
      // Its reading end is the dot nearest the exact point, on both axes: on the circle and at
      // its angle within one dot.
      ASSERT_LE(std::fabs(mark.Reading.X - kx * radius * std::sin(a)), 0.5L) << mark.Value;
      ASSERT_LE(std::fabs(mark.Reading.Y + ky * radius * std::cos(a)), 0.5L) << mark.Value;
      // Seen from the centre, the nearest point of the circle is within one dot of it.
      const long double mx = mark.Reading.X / kx;
      const long double my = mark.Reading.Y / ky;
      const long double r = std::hypot(mx, my);
      ASSERT_LE(DotsApart(kx, ky, mx, my, mx / r * radius, my / r * radius), 1.0L)
          << "value " << mark.Value;
      // Inward along the radius: the inner end within one dot of the exact radial line, and
      // nearer the centre.
      const long double ix = mark.Inner.X / kx;
      const long double iy = mark.Inner.Y / ky;
      const long double along = ix * std::sin(a) - iy * std::cos(a);
      ASSERT_LE(DotsApart(kx, ky, ix, iy, along * std::sin(a), -along * std::cos(a)), 1.0L)
          << "value " << mark.Value;
      ASSERT_LT(std::hypot(ix, iy), r) << "value " << mark.Value;
    }
    // The chord from 0 to 180 is the diameter.
    const TScaleMark& zero = marks.front();
    const TScaleMark& half = marks[1800u / c.division];
    ASSERT_EQ(half.Value, 1800);
    const long double chord =
        std::hypot((zero.Reading.X - half.Reading.X) / kx, (zero.Reading.Y - half.Reading.Y) / ky);
    EXPECT_LE(std::fabs(chord - 2 * radius) * std::max(kx, ky), 2.0L);
  }
}

TEST(RingGeometry, NumbersAndLettersTurnUprightToAReaderOutside) {
  TRingSettings settings;
  settings.Letters = true;
  settings.Numbering180 = true;
  settings.Marks.NumbersEvery = 90;
  const std::vector<TRingText> texts = RingTexts(settings, MeasureRing(settings));
  ASSERT_EQ(texts.size(), 8u);
  const struct {
    std::string text;
    int angle;
  } expected[] = {{"0", 1800}, {"90", 900}, {"180", 0}, {"90", 2700},
                  {"N", 1800}, {"E", 900},  {"S", 0},   {"W", 2700}};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    SCOPED_TRACE(expected[k].text);
    EXPECT_EQ(texts[k].Text, expected[k].text);
    EXPECT_EQ(texts[k].Angle, expected[k].angle);
  }
  // The letters lie nearer the centre than the numbers, on the same radius.
  EXPECT_LT(std::abs(texts[4].Middle.Y), std::abs(texts[0].Middle.Y));
  EXPECT_EQ(texts[4].Middle.X, texts[0].Middle.X);
}

// Every graduation reaches the pages; the same one lies on the same sheet dots on every page
// that has it; every page holds a part of the band; the crosses match across pages.
TEST(RingSheet, PagesShareTheSameSheetDotsAndHoldTheBand) {
  for (const RingCase& c : kRings) {
    SCOPED_TRACE(c.name);
    const TRingSettings settings = Settings(c);
    const TRingSizes sizes = MeasureRing(settings);
    const std::vector<TRecordedPage> pages =
        ReadPieces(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
    const TRingLayout layout = LayOutRing(sizes);
    ASSERT_EQ(pages.size(), layout.Tiles.size() + 1);
    EXPECT_TRUE(pages.front().Pieces.empty()) << "the assembly page is no piece";
    EXPECT_GT(pages.front().Operations, 0);

    const std::vector<TScaleMark> marks = RingMarks(settings, sizes);
    std::map<std::pair<int, int>, const TScaleMark*> byReadingEnd;
    for (const TScaleMark& mark : marks) {
      byReadingEnd[{mark.Reading.X, mark.Reading.Y}] = &mark;
    }
    const auto near = [](TSheetDot a, int x, int y) {
      return std::abs(a.X - x) <= 3 && std::abs(a.Y - y) <= 3;
    };
    std::map<int, int> pagesWithMark;  // by value
    for (std::size_t p = 1; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      ASSERT_EQ(pages[p].Pieces.size(), 1u);
      bool band = false;  // a line begins in the band: a graduation, a chord, a guide
      for (const TTraceLine& line : pages[p].Pieces[0].Lines) {
        const auto exact = byReadingEnd.find({line.X1, line.Y1});
        if (exact != byReadingEnd.end() && line.X2 == exact->second->Inner.X &&
            line.Y2 == exact->second->Inner.Y) {
          ++pagesWithMark[exact->second->Value];
        }
        const long double r =
            std::hypot(line.X1 / PerMm(c.horizontal), line.Y1 / PerMm(c.vertical));
        band = band || (r <= c.diameter / 20.0L + 0.1L && r >= (c.diameter - 500) / 20.0L - 0.1L);
        if (exact != byReadingEnd.end()) {
          continue;
        }
        // Any other line that runs where a graduation runs is a graduation gone astray.
        for (const TScaleMark& mark : marks) {
          EXPECT_FALSE(near(mark.Reading, line.X1, line.Y1) && near(mark.Inner, line.X2, line.Y2))
              << "value " << mark.Value << " drawn at " << line.X1 << "," << line.Y1 << " "
              << line.X2 << "," << line.Y2;
        }
      }
      EXPECT_TRUE(band) << "a page without a part of the band";
    }
    int shared = 0;
    for (const TScaleMark& mark : marks) {
      EXPECT_GE(pagesWithMark[mark.Value], 1) << "value " << mark.Value << " is on no page";
      shared += pagesWithMark[mark.Value] > 1 ? 1 : 0;
    }
    if (layout.Tiles.size() > 1) {
      EXPECT_GT(shared, 0) << "no graduation lies in an overlap";
    }
  }
}

TEST(RingSheet, RegistrationCrossesMatchOnEveryPageThatSharesThem) {
  TRingSettings settings;
  settings.Diameter = 10000;
  settings.Pages.DotsPerInchHor = 6000;
  settings.Pages.DotsPerInchVer = 6017;
  const TRingSizes sizes = MeasureRing(settings);
  const TRingLayout layout = LayOutRing(sizes);
  const std::vector<TRecordedPage> pages =
      ReadPieces(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
  ASSERT_EQ(pages.size(), layout.Tiles.size() + 1);
  // A 1-metre ring leaves out the pages of its hole.
  EXPECT_LT(layout.Tiles.size(),
            static_cast<std::size_t>(layout.Grid.Rows() * layout.Grid.Columns()));
  std::map<std::pair<int, int>, int> pagesWithCross;
  for (std::size_t k = 0; k < layout.Tiles.size(); ++k) {
    const TRingTile& tile = layout.Tiles[k];
    const TRecordedPiece& piece = pages[k + 1].Pieces.at(0);
    const TSheetDot place = layout.Grid.Place(tile.Row, tile.Column);
    EXPECT_EQ(piece.PlaceX, place.X);
    EXPECT_EQ(piece.PlaceY, place.Y);
    const std::set<TTraceLine> lines(piece.Lines.begin(), piece.Lines.end());
    for (const TSheetDot cross : layout.Grid.Crosses(tile.Row, tile.Column)) {
      bool found = false;
      for (const TTraceLine& line : lines) {
        found = found || (line.Y1 == cross.Y && line.Y2 == cross.Y && line.X1 < cross.X &&
                          line.X2 > cross.X);
      }
      EXPECT_TRUE(found) << "cross " << cross.X << "," << cross.Y;
      ++pagesWithCross[{cross.X, cross.Y}];
    }
  }
  int shared = 0;
  for (const auto& [cross, count] : pagesWithCross) {
    shared += count > 1 ? 1 : 0;
  }
  EXPECT_GT(shared, 0);
}

// Given the part of each page that prints (a file page within its margin, a printer's printable
// area), the tiles fill it: every registration cross lies within it, whole, and the tiles reach
// out to its far edges.
TEST(RingSheet, TilesFillTheUsableAreaOfThePage) {
  const struct {
    const char* name;
    int width;  // the area, dots
    int height;
  } cases[] = {
      {"A4 within 8 mm at 600 dpi", 4772, 6827},
      {"Letter within a printer's 4.2 mm at 600 dpi", 5002, 6401},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRingSettings settings;
    settings.Diameter = 10000;
    settings.Pages.DotsPerInchHor = 6000;
    settings.Pages.DotsPerInchVer = 6000;
    settings.Pages.AreaWidth = c.width;
    settings.Pages.AreaHeight = c.height;
    const TRingSizes sizes = MeasureRing(settings);
    const TRingLayout layout = LayOutRing(sizes);
    const std::vector<TRecordedPage> pages =
        ReadPieces(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
    ASSERT_EQ(pages.size(), layout.Tiles.size() + 1);
    for (std::size_t k = 0; k < layout.Tiles.size(); ++k) {
      const TRingTile& tile = layout.Tiles[k];
      const TSheetBox box = layout.Grid.Tile(tile.Row, tile.Column);
      EXPECT_EQ(box.Right - box.Left, c.width) << "the tile is the area";
      EXPECT_EQ(box.Bottom - box.Top, c.height);
      const TRecordedPiece& piece = pages[k + 1].Pieces.at(0);
      for (const TSheetDot cross : layout.Grid.Crosses(tile.Row, tile.Column)) {
        for (const TTraceLine& line : piece.Lines) {
          const bool across =
              line.Y1 == cross.Y && line.Y2 == cross.Y && line.X1 < cross.X && line.X2 > cross.X;
          const bool down =
              line.X1 == cross.X && line.X2 == cross.X && line.Y1 < cross.Y && line.Y2 > cross.Y;
          if (!across && !down) {
            continue;
          }
          // In the page's dots: sheet = page + place.
          for (const TSheetDot end : {TSheetDot{line.X1, line.Y1}, TSheetDot{line.X2, line.Y2}}) {
            const int x = end.X - piece.PlaceX;
            const int y = end.Y - piece.PlaceY;
            EXPECT_TRUE(x >= 0 && x <= c.width && y >= 0 && y <= c.height)
                << "cross " << cross.X << "," << cross.Y << " reaches " << x << "," << y;
          }
        }
      }
    }
  }
}

// Each page's two check bars cover exactly 50 mm of dots and, with the page's name, lie clear of
// the band: found in the trace as the only lines that long that are no chord or guide.
TEST(RingSheet, CheckBarsMeasureFiftyMillimetresClearOfTheBand) {
  for (const RingCase& c : kRings) {
    SCOPED_TRACE(c.name);
    const TRingSettings settings = Settings(c);
    const long double kx = PerMm(c.horizontal);
    const long double ky = PerMm(c.vertical);
    const int barX = static_cast<int>(std::lround(50 * kx));
    const int barY = static_cast<int>(std::lround(50 * ky));
    const long double outer = c.diameter / 20.0L;
    const long double inner = outer - 25;
    const std::vector<TRecordedPage> pages =
        ReadPieces(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
    for (std::size_t p = 1; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      int bars = 0;
      for (const TTraceLine& line : pages[p].Pieces.at(0).Lines) {
        const bool across = line.Y1 == line.Y2 && line.X2 - line.X1 == barX;
        const bool down = line.X1 == line.X2 && line.Y2 - line.Y1 == barY;
        if (!across && !down) {
          continue;
        }
        ++bars;
        // Both ends on one side of the band with room to spare, and so the whole bar.
        const long double r1 = std::hypot(line.X1 / kx, line.Y1 / ky);
        const long double r2 = std::hypot(line.X2 / kx, line.Y2 / ky);
        EXPECT_TRUE((r1 > outer + 2 && r2 > outer + 2) || (r1 < inner - 2 && r2 < inner - 2))
            << "a bar from " << r1 << " to " << r2 << " mm from the centre";
      }
      EXPECT_EQ(bars, 2);
    }
  }
}

// Where each tile lands on its page, from numbers worked out here: its top-left dot at the page's
// margin (none where the usable area is given), and the grid's spare width shared on both
// sides, so that the ring sits in the middle of its pages.
TEST(RingSheet, EachTileBeginsAtThePagesMarginAndTheGridIsCentred) {
  const struct {
    const char* name;
    int horizontal;
    int vertical;
    int areaWidth;
    int areaHeight;
    int marginX;  // 10 mm of dots, or none within a given area
    int marginY;
  } cases[] = {
      {"the paper less 10 mm, 600 by 601.7", 6000, 6017, 0, 0, 236, 237},
      {"the paper less 10 mm, 300 by 300", 3000, 3000, 0, 0, 118, 118},
      {"a usable area of 4772 by 6827 at 600", 6000, 6000, 4772, 6827, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRingSettings settings;
    settings.Diameter = 10000;
    settings.Pages.DotsPerInchHor = c.horizontal;
    settings.Pages.DotsPerInchVer = c.vertical;
    settings.Pages.AreaWidth = c.areaWidth;
    settings.Pages.AreaHeight = c.areaHeight;
    const TRingLayout layout = LayOutRing(MeasureRing(settings));
    const std::vector<TRecordedPage> pages =
        ReadPieces(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
    ASSERT_EQ(pages.size(), layout.Tiles.size() + 1);
    for (std::size_t k = 0; k < layout.Tiles.size(); ++k) {
      SCOPED_TRACE("page " + std::to_string(k + 2));
      const TRingTile& tile = layout.Tiles[k];
      const TSheetBox box = layout.Grid.Tile(tile.Row, tile.Column);
      const TRecordedPiece& piece = pages[k + 1].Pieces.at(0);
      // In the page's dots (sheet = page + place), the tile's corner is the margin's.
      EXPECT_EQ(box.Left - piece.PlaceX, c.marginX);
      EXPECT_EQ(box.Top - piece.PlaceY, c.marginY);
    }
    // The ring's centre is the sheet's dot (0, 0), its box as many dots each side of it: the
    // grid reaches as far left of that dot as right of it, within the one dot of an odd spare.
    const TSheetBox extent = layout.Grid.Extent();
    const int lastX = extent.Right - 1;
    const int lastY = extent.Bottom - 1;
    EXPECT_LE(std::abs(extent.Left + lastX), 1) << extent.Left << " to " << lastX;
    EXPECT_LE(std::abs(extent.Top + lastY), 1) << extent.Top << " to " << lastY;
  }
}

// Neighbouring tiles print their shared crosses on the same sheet dots, in the middle of the
// overlap, also where the overlap is an odd number of dots and has no middle dot.
TEST(TileGrid, NeighboursShareTheCrossesInTheMiddleOfTheOverlap) {
  for (const int overlap : {236, 237, 101}) {
    SCOPED_TRACE("overlap " + std::to_string(overlap));
    TPageDots dots;
    dots.Width = 4961;
    dots.Height = 7016;
    dots.MarginX = 236;
    dots.MarginY = 236;
    dots.OverlapX = overlap;
    dots.OverlapY = overlap + 2;
    const TTileGrid grid(dots, {-9000, -9000, 9000, 9000});
    ASSERT_GT(grid.Columns(), 2);
    ASSERT_GT(grid.Rows(), 2);
    for (int row = 0; row < grid.Rows(); ++row) {
      for (int column = 0; column < grid.Columns(); ++column) {
        SCOPED_TRACE(TileName(row, column));
        const std::vector<TSheetDot> crosses = grid.Crosses(row, column);  // TL, TR, BL, BR
        ASSERT_EQ(crosses.size(), 4u);
        const TSheetBox tile = grid.Tile(row, column);
        if (column + 1 < grid.Columns()) {
          const TSheetBox next = grid.Tile(row, column + 1);
          const std::vector<TSheetDot> right = grid.Crosses(row, column + 1);
          EXPECT_EQ(crosses[1], right[0]);
          EXPECT_EQ(crosses[3], right[2]);
          // The overlap runs from the next tile's left to this one's right: its middle dot, or
          // the first of its two middle dots.
          EXPECT_EQ(tile.Right - next.Left, dots.OverlapX);
          EXPECT_EQ(crosses[1].X, next.Left + (dots.OverlapX - 1) / 2 + (dots.OverlapX % 2 == 0));
        }
        if (row + 1 < grid.Rows()) {
          const TSheetBox below = grid.Tile(row + 1, column);
          const std::vector<TSheetDot> under = grid.Crosses(row + 1, column);
          EXPECT_EQ(crosses[2], under[0]);
          EXPECT_EQ(crosses[3], under[1]);
          EXPECT_EQ(tile.Bottom - below.Top, dots.OverlapY);
          EXPECT_EQ(crosses[2].Y, below.Top + (dots.OverlapY - 1) / 2 + (dots.OverlapY % 2 == 0));
        }
        // Half the overlap in from the tile's edges, on every side.
        EXPECT_EQ(crosses[0].X - tile.Left, dots.OverlapX / 2);
        EXPECT_EQ(crosses[0].Y - tile.Top, dots.OverlapY / 2);
      }
    }
  }
}

TEST(RingSheet, PageNamesAreRowLettersAndColumnNumbers) {
  EXPECT_EQ(TileName(0, 0), "A1");
  EXPECT_EQ(TileName(1, 2), "B3");
  EXPECT_EQ(TileName(11, 15), "L16");
}

}  // namespace
