// The ring's and the tape's pages explain themselves: each tile names itself, the sheet's
// settings, "print at 100 %" and its neighbours; the assembly page tells how to cut, join and
// check the ring, keeps its page names off the ring, and says where the centre is when no page
// holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "RecordedPieces.h"
#include "RingSheet.h"
#include "TapeSheet.h"

namespace {

// Prints ring and tape sheets to a recording printer and checks the words and lines left in the
// trace. Ring and CountIn build the settings, TraceOf runs the printing, FirstPage cuts out the
// assembly page and Texts takes its words. Tiles and tape pieces are read through ReadPieces
// instead, whose texts keep the same quotes, so HasText serves both ways. HasText adds the quotes
// itself and compares whole texts: callers pass bare words, and a longer text that merely contains
// them does not match.
bool HasText(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), "\"" + text + "\"") != texts.end();
}

// Lengths and resolutions are whole numbers of tenths: 4572 is printed as 457.2 mm and 3000 as
// 300.0 dots per inch. The settings not set here keep their defaults, among them the 25.0 mm band
// that the expected texts name.
TRingSettings Ring(int diameter) {
  TRingSettings settings;
  settings.Diameter = diameter;
  settings.Pages.DotsPerInchHor = 3000;
  settings.Pages.DotsPerInchVer = 3000;
  return settings;
}

// A scale counting in the unit, at that unit's start values: ten-minute marks numbered every
// hour, or a hundred equal divisions.
void CountIn(TScaleMarks& marks, TScaleUnit unit) {
  // Degrees take neither branch below, so the marks keep the division and spacing they came with.
  // Pass fresh settings: marks already changed to another unit would not be put back.
  marks.Unit = unit;
  if (unit == TScaleUnit::Hours) {
    marks.Division = 10;
    marks.NumbersEvery = 60;
  } else if (unit == TScaleUnit::Divisions) {
    marks.Division = 1;
    marks.Divisions = 100;
  }
}

// The trace's lines of the first page, before the first page break.
std::vector<std::string> FirstPage(const std::vector<std::string>& trace) {
  // The page break itself is left out and the opening job line is kept, which the title test reads
  // as the first entry. A trace without a page break is returned whole.
  const auto end = std::find(trace.begin(), trace.end(), "page");
  return {trace.begin(), end};
}

// The quoted words of a page's text lines.
std::vector<std::string> Texts(const std::vector<std::string>& page) {
  std::vector<std::string> texts;
  for (const std::string& line : page) {
    if (line.rfind("text ", 0) == 0) {
      // The opening quote is sought after bk=, so a quote earlier in the line cannot be taken for
      // it. Both quotes stay in the result, as HasText expects. A text line needs bk= and a quote
      // behind it: otherwise find gives npos and substr throws.
      texts.push_back(line.substr(line.find('"', line.find("bk="))));
    }
  }
  return texts;
}

TEST(ScalePageNotes, EveryTileNamesItselfTheRingItsPrintingAndItsNeighbours) {
  const TRingSettings settings = Ring(4572);
  // The layout is worked out here from the same settings as the printed sheet, so the test knows
  // each tile's row and column without reading them from the page.
  const TRingLayout layout = LayOutRing(MeasureRing(settings));
  const std::vector<TRecordedPage> pages =
      ReadPieces(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
  // The assembly page comes first, so tile k is on pages[k + 1]. The assertion on the count keeps
  // that index in range in the loop.
  ASSERT_EQ(pages.size(), layout.Tiles.size() + 1);
  for (std::size_t k = 0; k < layout.Tiles.size(); ++k) {
    const TRingTile& tile = layout.Tiles[k];
    const std::string name = TileName(tile.Row, tile.Column);
    SCOPED_TRACE(name);
    ASSERT_EQ(pages[k + 1].Pieces.size(), 1U);
    const std::vector<std::string>& texts = pages[k + 1].Pieces[0].Texts;
    EXPECT_TRUE(HasText(texts, name));
    EXPECT_TRUE(HasText(texts, "Ring 457.2 mm, band 25.0 mm"));
    EXPECT_TRUE(HasText(texts, "0 at 0.0 deg, clockwise"));
    EXPECT_TRUE(HasText(texts, "300.0 x 300.0 dots per inch"));
    EXPECT_TRUE(HasText(texts, "Print at 100 %, not fit to page"));
    // Itself and its neighbours across each shared side, on the two rows of three pages.
    for (const TRingTile& other : layout.Tiles) {
      // Steps along rows plus steps along columns: 0 is the tile itself, 1 a tile across a shared
      // side. One row down and one column along gives 2, a tile that touches at a corner, and its
      // name must be absent from the page.
      const int apart = std::abs(other.Row - tile.Row) + std::abs(other.Column - tile.Column);
      const std::string neighbour = TileName(other.Row, other.Column);
      EXPECT_EQ(HasText(texts, neighbour), apart <= 1) << neighbour;
    }
  }
}

TEST(ScalePageNotes, AssemblyPageTellsHowToCutJoinAndCheck) {
  // The 0 to 90 chord joins two points a quarter circle apart, so it is the diameter divided by
  // the square root of 2: 457.2 / 1.4142 = 323.3 mm, and 1000.0 gives 707.1 mm.
  const struct {
    const char* name;
    int diameter;
    const char* chords;
    bool centreOnAPage;
  } cases[] = {
      {"457.2 mm", 4572,
       "Check the ring with a tape measure: 0 to 180 is 457.2 mm, 0 to 90 is "
       "323.3 mm.",
       true},
      {"1 m", 10000,
       "Check the ring with a tape measure: 0 to 180 is 1000.0 mm, 0 to 90 is "
       "707.1 mm.",
       false},
      {"3 m", 30000,
       "Check the ring with a tape measure: 0 to 180 is 3000.0 mm, 0 to 90 is "
       "2121.3 mm.",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRingSettings settings = Ring(c.diameter);
    const std::vector<std::string> assembly =
        FirstPage(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
    const std::vector<std::string> texts = Texts(assembly);
    // Each printed line is a text of its own, so the words end where the page breaks the sentence.
    // Wrapping the note differently changes what has to be matched here.
    EXPECT_TRUE(HasText(texts,
                        "Always cut the right or lower page of a pair through the "
                        "crosses on their shared"));
    EXPECT_TRUE(HasText(texts,
                        "0 at 0.0 degrees, numbers clockwise, for 300.0 x 300.0 dots per "
                        "inch. Print at 100 %."));
    EXPECT_TRUE(HasText(texts, c.chords));
    // Compared both ways: the note must be there for the 1 m and 3 m rings and must be missing for
    // the 457.2 mm ring, whose centre lies on a page.
    EXPECT_EQ(HasText(texts,
                      "The centre is on no page: threads from 0 to 180 and from 90 to "
                      "270 cross at it."),
              !c.centreOnAPage);
  }
}

TEST(ScalePageNotes, TheJobAndTheAssemblyPageSayWhatTheRingIs) {
  // Numbering to 180 leaves an azimuth ring's title as it is, while declination changes it. The
  // first two cases differ in nothing else.
  const struct {
    const char* title;
    TScaleUnit unit;
    bool declination;
    bool numbering180;
  } cases[] = {
      {"Azimuth ring", TScaleUnit::Degrees, false, false},
      {"Azimuth ring", TScaleUnit::Degrees, false, true},
      {"Declination ring", TScaleUnit::Degrees, true, false},
      {"Hour ring", TScaleUnit::Hours, false, false},
      {"Divided circle", TScaleUnit::Divisions, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TRingSettings settings = Ring(4572);
    CountIn(settings.Marks, c.unit);
    settings.Declination = c.declination;
    settings.Numbering180 = c.numbering180;
    EXPECT_EQ(RingTitle(settings), c.title);
    const std::vector<std::string> assembly =
        FirstPage(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
    // Guards front() below, which is undefined on an empty vector.
    ASSERT_FALSE(assembly.empty());
    EXPECT_EQ(assembly.front(), std::string("job \"") + c.title + "\"");
    // The unit and numbering change the title but not the tiling: a ring of this size keeps its 6
    // tiles in all the cases.
    EXPECT_TRUE(HasText(Texts(assembly),
                        std::string(c.title) + " 457.2 mm, band 25.0 mm: 6 pages after this one"));
  }
}

TEST(ScalePageNotes, AssemblyNamesStayOffTheRingsLines) {
  for (const int diameter : {4572, 10000, 30000}) {
    SCOPED_TRACE(diameter);
    const TRingSettings settings = Ring(diameter);
    const std::vector<std::string> assembly =
        FirstPage(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }));
    // The circles' chords: every line of the page but the frames' edges, which run along an axis.
    std::vector<std::pair<long double, long double>> points;
    // Both patterns cover the whole trace line. The second takes upright texts whose words are one
    // capital letter and digits, such as A1, so the notes and titles on the page are not taken for
    // page names.
    const std::regex line(R"re(^line (-?\d+) (-?\d+) (-?\d+) (-?\d+) pen=\d+$)re");
    const std::regex name(R"re(^text (-?\d+) (-?\d+) angle=0 height=(\d+) .* "([A-Z]\d+)"$)re");
    struct TBox {
      int Left, Top, Right, Bottom;
      std::string Name;
    };
    std::vector<TBox> names;
    for (const std::string& text : assembly) {
      std::smatch m;
      if (std::regex_match(text, m, line)) {
        const int x1 = std::stoi(m[1]), y1 = std::stoi(m[2]);
        const int x2 = std::stoi(m[3]), y2 = std::stoi(m[4]);
        // Lines along an axis are passed over as frame edges, and a chord that happens to run
        // along an axis goes with them.
        if (x1 != x2 && y1 != y2) {
          // Each chord gives its start and its middle. Dividing by 2.0L keeps the half dot: 10 and
          // 13 give 11.5.
          points.emplace_back(x1, y1);
          points.emplace_back((x1 + x2) / 2.0L, (y1 + y2) / 2.0L);
        }
      } else if (std::regex_match(text, m, name)) {
        const int x = std::stoi(m[1]), y = std::stoi(m[2]), h = std::stoi(m[3]);
        // The width is reckoned at six tenths of the height for each character: two characters 50
        // dots high take 2 * 50 * 6 / 10 = 60 dots. Multiplying first keeps the whole-number
        // division from dropping the fraction early.
        const int width = static_cast<int>(m[4].length()) * h * 6 / 10;
        names.push_back({x, y, x + width, y + h, m[4]});
      }
    }
    // More than 700 points means over 350 slanted lines were read. Without this check, a change in
    // the trace's wording that stopped the pattern matching would let the test pass with nothing
    // compared.
    ASSERT_GT(points.size(), 700U);
    ASSERT_FALSE(names.empty());
    for (const TBox& box : names) {
      for (const auto& [x, y] : points) {
        ASSERT_FALSE(x >= box.Left && x <= box.Right && y >= box.Top && y <= box.Bottom)
            << box.Name << " lies on the ring at (" << x << ", " << y << ")";
      }
    }
  }
}

// Where no page holds the centre, the guide at 0 runs on into the hole, 40 mm along the radius.
TEST(ScalePageNotes, GuidesRunIntoTheHoleWhereNoPageHoldsTheCentre) {
  for (const int diameter : {4572, 10000, 30000}) {
    SCOPED_TRACE(diameter);
    const TRingSettings settings = Ring(diameter);
    const TRingSizes sizes = MeasureRing(settings);
    const bool centreOnAPage = diameter == 4572;
    const int inner = static_cast<int>(std::lround(sizes.InnerRadius * (300 / 25.4L)));
    // 300 / 25.4 is dots per millimetre, so 40 mm is 472.4 dots, rounded to 472. The inner radius
    // is rounded by itself in the same way, and the comparison below is exact to the dot.
    const int reach = static_cast<int>(std::lround(40 * (300 / 25.4L)));
    bool extended = false;
    for (const TRecordedPage& page :
         ReadPieces(TraceOf([&](TPrinter& p) { PrintRingSheet(p, settings); }))) {
      for (const TRecordedPiece& piece : page.Pieces) {
        for (const TTraceLine& line : piece.Lines) {
          // Up the page from the centre: y = -radius.
          extended = extended || (line.X1 == 0 && line.X2 == 0 && line.Y1 == -inner &&
                                  line.Y2 == -inner + reach);
        }
      }
    }
    // One such line on one tile is enough for a ring with its centre off the pages. For the 457.2
    // mm ring not a single one may be found.
    EXPECT_EQ(extended, !centreOnAPage);
  }
}

TEST(ScalePageNotes, EveryTapePieceCarriesTheTapesSettings) {
  TTapeSettings settings;
  settings.Pages.DotsPerInchHor = 3000;
  settings.Pages.DotsPerInchVer = 3000;
  settings.Circumference = 30000;
  settings.From = 0;
  settings.To = 360;
  std::vector<TRecordedPiece> pieces;
  for (const TRecordedPage& page :
       ReadPieces(TraceOf([&](TPrinter& p) { PrintTapeSheet(p, settings); }))) {
    // Gathers the pieces of all pages in printing order, so the tape's last piece is also the last
    // in this list.
    pieces.insert(pieces.end(), page.Pieces.begin(), page.Pieces.end());
  }
  // Also keeps the loop below from running zero times, which would pass without checking a piece.
  ASSERT_GT(pieces.size(), 10U);
  // The last piece is as long as what is left of the tape, too short for the line here.
  for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
    EXPECT_TRUE(HasText(pieces[k].Texts,
                        "Degree tape, circle of circumference 3000.0 mm, 0 to 360 "
                        "down, 300.0 x 300.0 dpi. Print at 100 %."))
        << "piece " << k + 1;
  }
}

TEST(ScalePageNotes, TheTapesJobSaysWhatTheTapeCounts) {
  const struct {
    const char* title;
    TScaleUnit unit;
  } cases[] = {
      {"Degree tape", TScaleUnit::Degrees},
      {"Hour tape", TScaleUnit::Hours},
      {"Tape of equal divisions", TScaleUnit::Divisions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TTapeSettings settings;
    settings.Pages.DotsPerInchHor = 3000;
    settings.Pages.DotsPerInchVer = 3000;
    settings.Circumference = 10000;
    CountIn(settings.Marks, c.unit);
    const std::vector<std::string> trace =
        TraceOf([&](TPrinter& p) { PrintTapeSheet(p, settings); });
    ASSERT_FALSE(trace.empty());
    // The job line opens the trace, ahead of anything drawn, and carries the title in quotes.
    EXPECT_EQ(trace.front(), std::string("job \"") + c.title + "\"");
  }
}

}  // namespace
