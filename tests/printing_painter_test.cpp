// The painter surface on pictures: the dots that rectangles, lines and turned texts cover.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "ImageTarget.h"
#include "PainterFont.h"
#include "TestSession.h"

namespace {

// A position in dots from the page's top-left corner, x to the right and y downwards. Surface
// coordinates and picture dots are the same numbers.
struct Dot {
  int x, y;
};

// The box around the dots that satisfy a test, inclusive; empty when none does.
struct Box {
  // The start values are inverted, so the first dot found sets all four sides. Until then left is
  // greater than right, which is what Empty tests.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool Empty() const { return left > right; }
};

// Scans x0 to x1 - 1 and y0 to y1 - 1: the end of the range is left out, while the box returned
// includes its last dots. A width is therefore right - left + 1.
template <class Test>
Box BoxOf(int x0, int y0, int x1, int y1, Test test) {
  Box box;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (test(x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box;
}

// Renders one job at 100 dots per inch and keeps the picture under the build folder.
template <class Draw>
TPageImage Render(const std::string& name, Draw draw) {
  TImageTarget target(100, TPaper::A4);
  std::unique_ptr<TSurface> surface = target.StartJob(name);
  draw(*surface);
  // The pages reach the target when the job is finished, so TakePages has to come after this.
  surface->Finish();
  std::vector<TPageImage> pages = target.TakePages();
  // An expectation and not an assertion, because a googletest assertion cannot be used in a
  // function that returns a value.
  EXPECT_EQ(pages.size(), 1u);
  std::filesystem::create_directories("printing-pictures");
  pages.front().SavePng("printing-pictures/" + name + ".png");
  // The pages were taken out of the target into a local vector, so the picture can be moved on and
  // outlives both.
  return std::move(pages.front());
}

// Uses expectations, so one run reports every wrong dot of a shape and not just the first.
void ExpectDots(const TPageImage& page, const std::vector<Dot>& ink,
                const std::vector<Dot>& paper) {
  for (const Dot& dot : ink) {
    EXPECT_TRUE(page.Ink(dot.x, dot.y)) << "no ink at " << dot.x << "," << dot.y;
  }
  for (const Dot& dot : paper) {
    EXPECT_FALSE(page.Ink(dot.x, dot.y)) << "ink at " << dot.x << "," << dot.y;
  }
}

TEST(ImageTarget, PagesAreWhitePaperOfTheSizeAtTheResolution) {
  // Holds the Qt application that painters and fonts need, so it is made before any target.
  TestSession session;
  // The sizes are rounded to whole dots. A4 is 210 by 297 mm: 210 / 25.4 * 100 is 826.8, giving
  // 827, and 297 / 25.4 * 100 is 1169.3, giving 1169. Letter is 8.5 by 11 inches, so 300 dots per
  // inch give exactly 2550 by 3300.
  const struct {
    const char* name;
    int dpi;
    TPaper paper;
    int width, height;
  } cases[] = {
      {"A4 at 100", 100, TPaper::A4, 827, 1169},
      {"Letter at 300", 300, TPaper::Letter, 2550, 3300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TImageTarget target(c.dpi, c.paper);
    std::unique_ptr<TSurface> surface = target.StartJob("pages");
    // Nothing is drawn on either page, yet both must be delivered: turning the page is enough to
    // make one.
    surface->NewPage();
    EXPECT_TRUE(target.Pages().empty()) << "pages appear before the job is finished";
    surface->Finish();
    ASSERT_EQ(target.Pages().size(), 2u);
    const TPageImage& page = target.Pages().back();
    EXPECT_EQ(page.Width(), c.width);
    EXPECT_EQ(page.Height(), c.height);
    EXPECT_TRUE(BoxOf(0, 0, page.Width(), page.Height(), [&](int x, int y) {
                  return page.Ink(x, y);
                }).Empty());
  }
}

TEST(ImageTarget, AnAbandonedJobAddsNoPage) {
  TestSession session;
  TImageTarget target(100, TPaper::A4);
  std::unique_ptr<TSurface> surface = target.StartJob("abandoned");
  // Ink on the first page and a page turn after it show that even a completed page is dropped with
  // its job.
  surface->Rectangle(10, 10, 50, 50, 1);
  surface->NewPage();
  surface->Abandon();
  EXPECT_TRUE(target.Pages().empty());
}

// The second corner lies outside the shape: from 100 to 200 the columns 100 to 199 are covered.
// The pen grows inwards from that box, so three dots from 300 to 400 take columns 300 to 302 and
// 397 to 399. Corners given in reverse are sorted first, which makes 200 to 100 cover 100 to 199
// again.
TEST(PainterSurface, RectangleCoversItsBoxWithThePenInside) {
  TestSession session;
  const struct {
    const char* name;
    int x1, y1, x2, y2, pen;
    std::vector<Dot> ink, paper;
  } cases[] = {
      {"one-dot pen: first dots in, second corner out",
       100,
       100,
       200,
       150,
       1,
       {{100, 100}, {199, 149}, {150, 100}, {150, 149}, {100, 120}, {199, 120}},
       {{99, 120}, {200, 120}, {150, 99}, {150, 150}, {101, 120}, {198, 120}, {150, 101}}},
      {"three-dot pen drawn inside the box",
       300,
       100,
       400,
       160,
       3,
       {{300, 130},
        {302, 130},
        {397, 130},
        {399, 130},
        {350, 100},
        {350, 102},
        {350, 157},
        {350, 159}},
       {{299, 130}, {303, 130}, {396, 130}, {400, 130}, {350, 103}, {350, 156}, {350, 160}}},
      {"corners given the other way round",
       200,
       300,
       100,
       250,
       1,
       {{100, 250}, {199, 299}},
       {{200, 280}, {150, 300}, {99, 280}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's index in the array goes into the file name, so the pictures of one test do not
    // overwrite each other.
    const TPageImage page = Render("rectangle-" + std::to_string(&c - cases), [&](TSurface& s) {
      s.Rectangle(c.x1, c.y1, c.x2, c.y2, c.pen);
    });
    ExpectDots(page, c.ink, c.paper);
  }
}

TEST(PainterSurface, RectangleFillsItsInsideWhite) {
  TestSession session;
  const TPageImage page = Render("rectangle-fill", [](TSurface& s) {
    s.Line(0, 200, 600, 200, 200);  // a black band over rows 100..299
    // The box covers columns 100 to 299 and rows 150 to 249. Two dots of pen leave columns 102 to
    // 297 and rows 152 to 247 white, and the paper dots below touch those limits. The ink dots
    // just outside the box show that the band around it is left alone.
    s.Rectangle(100, 150, 300, 250, 2);
  });
  ExpectDots(page, {{99, 200}, {300, 200}, {200, 149}, {200, 250}, {101, 200}, {298, 200}},
             {{102, 200}, {200, 152}, {297, 247}, {200, 200}});
}

// The start dot is drawn and the end dot is not, whichever way the line runs: 100 to 110 covers
// 100 to 109, and 110 to 100 covers 110 down to 101. Across the line an odd pen is symmetric, so
// three dots at row 50 take 49 to 51, while an even pen puts its extra dot on the lower
// coordinate: four dots take 48 to 51. In the steep case the line passes x = 310 at row 200, so
// five dots reach from 308 to 312.
TEST(PainterSurface, LineRunsUpToItsEndWithThePenCentred) {
  TestSession session;
  const struct {
    const char* name;
    int x1, y1, x2, y2, pen;
    std::vector<Dot> ink, paper;
  } cases[] = {
      {"rightwards, one dot",
       100,
       50,
       110,
       50,
       1,
       {{100, 50}, {109, 50}},
       {{99, 50}, {110, 50}, {105, 49}, {105, 51}}},
      {"leftwards: the end dot is again left out",
       110,
       50,
       100,
       50,
       1,
       {{110, 50}, {101, 50}},
       {{111, 50}, {100, 50}}},
      {"three dots across, centred",
       100,
       50,
       110,
       50,
       3,
       {{105, 49}, {105, 51}, {100, 49}, {109, 51}},
       {{105, 48}, {105, 52}, {110, 50}}},
      {"even pen: the extra dot before the line",
       100,
       50,
       110,
       50,
       4,
       {{105, 48}, {105, 51}},
       {{105, 47}, {105, 52}}},
      {"downwards, seven dots across",
       50,
       100,
       50,
       120,
       7,
       {{47, 100}, {53, 119}, {50, 110}},
       {{46, 110}, {54, 110}, {50, 120}, {50, 99}}},
      {"upwards", 50, 120, 50, 100, 1, {{50, 120}, {50, 101}}, {{50, 100}, {50, 121}}},
      {"diagonal: first dot in, end dot out",
       100,
       100,
       200,
       200,
       1,
       {{100, 100}, {150, 150}, {199, 199}},
       {{200, 200}, {99, 99}, {150, 152}, {152, 150}}},
      {"steep and wide: five dots across, centred",
       300,
       100,
       320,
       300,
       5,
       {{308, 200}, {310, 200}, {312, 200}},
       {{307, 200}, {313, 200}}},
      {"no length, no dots", 400, 400, 400, 400, 5, {}, {{400, 400}, {399, 399}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPageImage page = Render("line-" + std::to_string(&c - cases),
                                   [&](TSurface& s) { s.Line(c.x1, c.y1, c.x2, c.y2, c.pen); });
    ExpectDots(page, c.ink, c.paper);
  }
}

// The face is fixed because these tests vary size, turn and background alone. Escapement is in
// tenths of a degree, counter-clockwise: 900 reads upwards.
TTextStyle Style(int height, int escapement, bool transparent) {
  TTextStyle style;
  style.Face = "Times New Roman";
  style.Height = height;
  style.Escapement = escapement;
  style.Transparent = transparent;
  return style;
}

// Gives the turn a readable name in failure messages. The default branch stands for 1800, the one
// other angle in the cases.
const char* Name(int escapement) {
  switch (escapement) {
    case 0:
      return "upright";
    case 2700:
      return "reading downwards";
    case 900:
      return "reading upwards";
    default:
      return "upside down";
  }
}

// The reference point is the top-left corner of the first cell in the text's turned frame.
TEST(PainterSurface, TurnedTextLiesOnItsSideOfTheReferencePoint) {
  TestSession session;
  // The reference point is 400 dots from the left and top, so a text of up to 400 dots fits on the
  // page in all four directions.
  const int x = 400;
  const int y = 400;
  const int cell = 60;
  const struct {
    int escapement;
    // Where the ink must lie, relative to the reference point, inclusive.
    int left, top, right, bottom;
    bool readsAcross;  // the text's extent is wider than tall
  } cases[] = {
      {0, 0, 0, 400, cell, true},
      {2700, -cell, 0, 0, 400, false},
      {900, 0, -400, cell, 0, false},
      {1800, -400, -cell, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.escapement));
    const TPageImage page =
        Render(std::string("text-") + std::to_string(c.escapement),
               [&](TSurface& s) { s.Text(x, y, "80 degrees", Style(cell, c.escapement, true)); });
    // The 800 by 800 scan fits on the A4 page of 827 by 1169 dots and takes in the whole area
    // allowed on every side of the reference point.
    const Box ink = BoxOf(0, 0, 800, 800, [&](int px, int py) { return page.Ink(px, py); });
    ASSERT_FALSE(ink.Empty());
    // One dot of slack is allowed on each side. At 2700 the cell hangs to the left of the point,
    // so ink may lie in columns 339 to 401 and must not start above row 399.
    EXPECT_GE(ink.left, x + c.left - 1);
    EXPECT_LE(ink.right, x + c.right + 1);
    EXPECT_GE(ink.top, y + c.top - 1);
    EXPECT_LE(ink.bottom, y + c.bottom + 1);
    // These are differences between dots and not widths, which is enough to tell which extent is
    // the longer.
    const int across = ink.right - ink.left;
    const int down = ink.bottom - ink.top;
    EXPECT_EQ(across > down, c.readsAcross) << across << " by " << down;
  }
}

// Blanks drawn opaque over black show the character cell itself as a white box.
TEST(PainterSurface, OpaqueTextFillsItsCellOnTheSideOfTheReferencePoint) {
  TestSession session;
  const int x = 300;
  const int y = 300;
  const int cell = 72;
  const struct {
    const char* name;
    // A positive height is that of the whole cell; a negative one is that of the characters, and
    // the cell comes out taller. So 72 gives a cell of 72 dots, and -72 one of about 80.
    int height, escapement;
    bool transparent;
    int cellHeight;  // across the reading direction; 0: no white at all
  } cases[] = {
      {"upright", cell, 0, false, cell},
      {"reading downwards", cell, 2700, false, cell},
      {"reading upwards", cell, 900, false, cell},
      {"upside down", cell, 1800, false, cell},
      {"negative height is the character height", -cell, 0, false, 80},
      {"transparent leaves the black", cell, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPageImage page = Render("cell-" + std::to_string(&c - cases), [&](TSurface& s) {
      s.Line(0, 300, 600, 300, 400);  // black over rows 100..499
      s.Text(x, y, "    ", Style(c.height, c.escapement, c.transparent));
    });
    // The scan is limited to the black band, so any white found in it was painted by the text's
    // background.
    const Box white = BoxOf(0, 100, 600, 500, [&](int px, int py) { return !page.Ink(px, py); });
    if (c.cellHeight == 0) {
      EXPECT_TRUE(white.Empty());
      continue;
    }
    ASSERT_FALSE(white.Empty());
    const bool across = c.escapement == 0 || c.escapement == 1800;
    // The cell's height is measured across the reading direction: in rows for 0 and 1800, in
    // columns for 900 and 2700. The box is inclusive, hence the added dot.
    const int height = across ? white.bottom - white.top + 1 : white.right - white.left + 1;
    EXPECT_NEAR(height, c.cellHeight, 1);
    // The corner of the cell that stands at the reference point.
    const Dot corner = c.escapement == 0      ? Dot{white.left, white.top}
                       : c.escapement == 2700 ? Dot{white.right + 1, white.top}
                       : c.escapement == 900  ? Dot{white.left, white.bottom + 1}
                                              : Dot{white.right + 1, white.bottom + 1};
    EXPECT_NEAR(corner.x, x, 1);
    EXPECT_NEAR(corner.y, y, 1);
  }
}

TEST(PrinterFonts, NamedFacesAreMetricCompatibleOnes) {
  TestSession session;
  // Stands in for the printer as the paint device the font is made for. Nothing is drawn on it, so
  // its size is of no account.
  QImage device(10, 10, QImage::Format_Grayscale8);
  const struct {
    const char* face;
    const char* family;
  } cases[] = {
      {"Times New Roman", "Liberation Serif"},
      {"MS Sans Serif", "Liberation Sans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    TTextStyle style;
    style.Face = c.face;
    style.Height = 72;
    // QFontInfo tells which family Qt really matched, where the font itself would repeat the name
    // asked for. The test therefore needs the Liberation fonts to be installed.
    EXPECT_EQ(QFontInfo(PrinterFont(style, device)).family().toStdString(), c.family);
  }
}

}  // namespace
