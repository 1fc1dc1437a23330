// The degree tape: its graduations at their exact distances along the tape, and its pieces,
// read back from the trace in the tape's own dots, joining without a step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>

#include "RecordedPieces.h"
#include "TapeGeometry.h"
#include "TapeSheet.h"

namespace {

struct TapeCase {
  const char* name;
  int circumference;  // tenths of a millimetre; 0: from the diameter
  int diameter;
  int from;
  int to;
  int division;  // tenths of a degree
  bool down;
  int horizontal;  // tenths of a dot per inch
  int vertical;
};

const TapeCase kTapes[] = {
    {"45 cm board by its diameter, 1 degree, 360.7 by 361.5", 0, 4500, 0, 360, 10, true, 3607,
     3615},
    {"a 1000 mm circumference, half degrees, up, 1200 by 1199.3", 10000, 0, 0, 360, 5, false, 12000,
     11993},
    {"-10 to 370 of a 2842.1 mm circle, 3 m of tape, 2 degrees, 600 by 300", 28421, 0, -10, 370, 20,
     true, 6000, 3000},
    {"a quarter on a short tape, 5 degrees, 3200 by 3200", 1000, 0, 0, 90, 50, true, 32000, 32000},
    {"0 to 90 of a 457.2 mm circle, 1 degree, 1200 by 1200", 0, 4572, 0, 90, 10, true, 12000,
     12000},
    {"350 to 10 across 0 of a 1 m circle, half degrees, up, 600 by 600", 0, 10000, 350, 10, 5,
     false, 6000, 6000},
};

// Degrees from the first mark to the last, round past 360 where the range runs across 0.
int SpanOf(const TapeCase& c) {
  return c.to > c.from ? c.to - c.from : c.to + 360 - c.from;
}

TTapeSettings Settings(const TapeCase& c) {
  TTapeSettings settings;
  settings.Circumference = c.circumference;
  settings.Diameter = c.diameter;
  settings.From = c.from;
  settings.To = c.to;
  settings.Marks.Division = c.division;
  settings.Marks.Forward = c.down;
  settings.Pages.DotsPerInchHor = c.horizontal;
  settings.Pages.DotsPerInchVer = c.vertical;
  return settings;
}

// The circle's circumference, mm.
long double CircleOf(const TapeCase& c) {
  return c.circumference > 0 ? c.circumference / 10.0L : 3.141592653589793238L * c.diameter / 10.0L;
}

// A degree of the tape is a degree of its circle, whatever the range: mark k tenths of a
// degree from the start lies k * C / 3600 down the tape.
TEST(TapeGeometry, GraduationsLieAtTrueDegreesOfTheCircle) {
  for (const TapeCase& c : kTapes) {
    SCOPED_TRACE(c.name);
    const TTapeSettings settings = Settings(c);
    const TTapeSizes sizes = MeasureTape(settings);
    const long double ky = c.vertical / 10.0L / 25.4L;
    const long double span = SpanOf(c) * 10.0L;
    const std::vector<TScaleMark> marks = TapeMarks(settings, sizes);
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(span / c.division + 1));
    const long double last = c.from * 10.0L + span;
    for (const TScaleMark& mark : marks) {
      const long double k = c.down ? mark.Value - c.from * 10 : last - mark.Value;
      const long double exact = ky * (k * CircleOf(c) / 3600);
      ASSERT_LE(std::fabs(mark.Reading.Y - exact), 0.5L) << "value " << mark.Value;
      ASSERT_EQ(mark.Reading.X, 0);
      ASSERT_EQ(mark.Inner.Y, mark.Reading.Y);
      ASSERT_GT(mark.Inner.X, 0);
    }
    // The first mark at the sheet's origin, the last one the tape's length away.
    EXPECT_EQ((c.down ? marks.front() : marks.back()).Reading.Y, 0);
    EXPECT_LE(std::fabs((c.down ? marks.back() : marks.front()).Reading.Y -
                        ky * (CircleOf(c) * SpanOf(c) / 360)),
              0.5L);
  }
}

TEST(TapeGeometry, ARangeAcrossZeroIsNumberedRoundTheCircle) {
  for (const bool down : {true, false}) {
    SCOPED_TRACE(down ? "down" : "up");
    TTapeSettings settings;
    settings.Diameter = 4572;
    settings.From = 350;
    settings.To = 10;
    settings.Marks.Forward = down;
    settings.Marks.NumbersEvery = 5;
    settings.Pages.DotsPerInchHor = 6000;
    settings.Pages.DotsPerInchVer = 6000;
    const TTapeSizes sizes = MeasureTape(settings);
    std::vector<std::string> numbers;
    for (const TTapeText& text : TapeNumbers(settings, sizes)) {
      numbers.push_back(text.Text);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"350", "355", "0", "5", "10"}));
    // 0 in the middle, ten degrees of a 457.2 mm circle from either end.
    const long double tenDegrees = 3.141592653589793238L * 457.2L / 36 * (600 / 25.4L);
    EXPECT_LE(std::fabs(TapeMarkY(settings, sizes, 3600) - tenDegrees), 0.5L);
    EXPECT_LE(std::fabs(sizes.LengthDots - 2 * tenDegrees), 0.5L);
  }
}

// Pieces of every length, the shortest last ones included: a piece's two names lie apart along
// it, never one over the other.
TEST(TapeSheet, APiecesNamesNeverRunIntoEachOther) {
  const std::regex name(
      R"re(^text (-?\d+) (-?\d+) angle=2700 height=(\d+) .*"(piece \d+ of \d+)"$)re");
  for (const TapeCase& c : kTapes) {
    SCOPED_TRACE(c.name);
    std::map<std::pair<int, std::string>, std::vector<int>> along;  // by page and name
    int page = 0;
    for (const std::string& line : TraceOf([&](TPrinter& p) { PrintTapeSheet(p, Settings(c)); })) {
      std::smatch found;
      page += line == "page" ? 1 : 0;
      if (std::regex_match(line, found, name)) {
        const int y = std::stoi(found[2]);
        const int length = static_cast<int>(found[4].length()) * std::stoi(found[3]) / 2;
        for (const int other : along[{page, found[4]}]) {
          EXPECT_GE(std::abs(y - other), length) << found[4];
        }
        along[{page, found[4]}].push_back(y);
      }
    }
    EXPECT_FALSE(along.empty());
  }
}

TEST(TapeSheet, PiecesOverlapAndShareTheirGraduationsDotForDot) {
  for (const TapeCase& c : kTapes) {
    SCOPED_TRACE(c.name);
    const TTapeSettings settings = Settings(c);
    const TTapeSizes sizes = MeasureTape(settings);
    const TTapePieces cut = CutTape(sizes);
    std::vector<TRecordedPiece> pieces;
    for (const TRecordedPage& page :
         ReadPieces(TraceOf([&](TPrinter& p) { PrintTapeSheet(p, settings); }))) {
      ASSERT_FALSE(page.Pieces.empty());
      ASSERT_LE(page.Pieces.size(), static_cast<std::size_t>(cut.PerPage));
      pieces.insert(pieces.end(), page.Pieces.begin(), page.Pieces.end());
    }
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(cut.Count));
    std::map<int, int> piecesWithMark;  // by value
    const std::vector<TScaleMark> marks = TapeMarks(settings, sizes);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      SCOPED_TRACE("piece " + std::to_string(k + 1));
      for (const TScaleMark& mark : marks) {
        for (const TTraceLine& line : pieces[k].Lines) {
          if (line.X1 == 0 && line.Y1 == line.Y2 && std::abs(line.Y1 - mark.Reading.Y) <= 3 &&
              line.X2 == mark.Inner.X) {
            // A graduation of this value lies exactly where the tape has it.
            EXPECT_EQ(line.Y1, mark.Reading.Y) << "value " << mark.Value;
            piecesWithMark[mark.Value] += line.Y1 == mark.Reading.Y ? 1 : 0;
          }
        }
      }
      const std::string name =
          "\"piece " + std::to_string(k + 1) + " of " + std::to_string(cut.Count) + "\"";
      // At both ends; only a last piece too short for two may carry one.
      const auto names = std::count(pieces[k].Texts.begin(), pieces[k].Texts.end(), name);
      EXPECT_TRUE(names == 2 || (names == 1 && k + 1 == pieces.size())) << names;
      if (k > 0) {
        // Each piece begins inside the one before it, an overlap before that one's end.
        EXPECT_EQ(pieces[k].PlaceY - pieces[k - 1].PlaceY, cut.Step);
        EXPECT_EQ(cut.Length - cut.Step, sizes.Dots.OverlapY);
        // The join marks of the two pieces lie on the same dots of the tape.
        const auto joins = [](const TRecordedPiece& piece) {
          std::vector<int> ys;
          for (const TTraceLine& line : piece.Lines) {
            if (line.X2 == 0 && line.X1 < 0 && line.Y1 == line.Y2) {
              ys.push_back(line.Y1);
            }
          }
          return ys;
        };
        const std::vector<int> before = joins(pieces[k - 1]);
        const std::vector<int> after = joins(pieces[k]);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(before.back(), after.front());
      }
    }
    int shared = 0;
    for (const TScaleMark& mark : marks) {
      EXPECT_GE(piecesWithMark[mark.Value], 1) << "value " << mark.Value << " is on no piece";
      shared += piecesWithMark[mark.Value] > 1 ? 1 : 0;
    }
    if (cut.Count > 1) {
      EXPECT_GT(shared, 0) << "no graduation lies in an overlap";
    }
  }
}

std::vector<TRecordedPiece> PiecesOf(const TTapeSettings& settings) {
  std::vector<TRecordedPiece> pieces;
  for (const TRecordedPage& page :
       ReadPieces(TraceOf([&](TPrinter& p) { PrintTapeSheet(p, settings); }))) {
    pieces.insert(pieces.end(), page.Pieces.begin(), page.Pieces.end());
  }
  return pieces;
}

// The rows each piece begins at, from the trace: its place less the page's 10 mm margin.
int PieceTop(const TRecordedPiece& piece, const TapeCase& c) {
  return piece.PlaceY + static_cast<int>(std::lround(10 * c.vertical / 10.0L / 25.4L));
}

// The join marks of two pieces lie in the middle of their overlap: at its middle dot, or at
// one of its two middle dots, on both sides of the tape.
TEST(TapeSheet, JoinMarksLieInTheMiddleOfTheOverlap) {
  for (const TapeCase& c : kTapes) {
    SCOPED_TRACE(c.name);
    const TTapeSettings settings = Settings(c);
    const int overlap = static_cast<int>(std::lround(10 * c.vertical / 10.0L / 25.4L));
    const std::vector<TRecordedPiece> pieces = PiecesOf(settings);
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
      SCOPED_TRACE("pieces " + std::to_string(k + 1) + " and " + std::to_string(k + 2));
      // The overlap: from the next piece's first row to this one's last.
      const int first = PieceTop(pieces[k + 1], c);
      const int last = first + overlap - 1;
      for (const TRecordedPiece* piece : {&pieces[k], &pieces[k + 1]}) {
        int joins = 0;
        for (const TTraceLine& line : piece->Lines) {
          const bool left = line.X2 == 0 && line.X1 < 0;
          const bool right = line.X1 == MeasureTape(settings).WidthDots + 1 && line.X2 > line.X1;
          if (line.Y1 != line.Y2 || !(left || right) || line.Y1 < first - overlap ||
              line.Y1 > last + overlap) {
            continue;
          }
          ++joins;
          EXPECT_TRUE(line.Y1 == first + (last - first) / 2 || line.Y1 == last - (last - first) / 2)
              << "a join mark at " << line.Y1 << " in an overlap from " << first << " to " << last;
        }
        EXPECT_EQ(joins, 2) << "one each side of the tape";
      }
    }
  }
}

// A piece is added only for rows the ones before it leave out: the tape's last graduation on
// the first row past a piece makes a piece of its own, and on that piece's last row none.
TEST(TapeSheet, TheLastGraduationIsOnAPieceAndNoPieceIsSpare) {
  TapeCase c = kTapes[0];
  int pastFound = 0;
  int lastRowFound = 0;
  for (int circumference = 10000; circumference < 60000 && (pastFound < 2 || lastRowFound < 2);
       ++circumference) {
    c.circumference = circumference;
    const TTapeSettings settings = Settings(c);
    const TTapeSizes sizes = MeasureTape(settings);
    const TTapePieces cut = CutTape(sizes);
    const int past = sizes.LengthDots - cut.Length;  // rows beyond the first piece
    const bool firstRowPast = past >= 0 && past % cut.Step == 0;
    const bool lastRowOf = past >= 0 && past % cut.Step == cut.Step - 1;
    if ((!firstRowPast || pastFound == 2) && (!lastRowOf || lastRowFound == 2)) {
      continue;
    }
    ++(firstRowPast ? pastFound : lastRowFound);
    SCOPED_TRACE("circumference " + std::to_string(circumference) +
                 (firstRowPast ? ": the last mark one row past a piece"
                               : ": the last mark on a piece's last row"));
    // As few pieces as reach the last mark's row, worked out here.
    int needed = 1;
    while ((needed - 1) * cut.Step + cut.Length <= sizes.LengthDots) {
      ++needed;
    }
    EXPECT_EQ(needed, firstRowPast ? past / cut.Step + 2 : (past + 1) / cut.Step + 1);
    const std::vector<TRecordedPiece> pieces = PiecesOf(settings);
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(needed));
    const TScaleMark last = TapeMarks(settings, sizes).back();
    ASSERT_EQ(last.Reading.Y, sizes.LengthDots);
    int holders = 0;
    for (const TRecordedPiece& piece : pieces) {
      for (const TTraceLine& line : piece.Lines) {
        holders += line.X1 == 0 && line.Y1 == last.Reading.Y && line.Y2 == last.Reading.Y &&
                           line.X2 == last.Inner.X
                       ? 1
                       : 0;
      }
    }
    EXPECT_GE(holders, 1) << "the last graduation is on no piece";
    // The last piece holds the last mark's row.
    const int top = PieceTop(pieces.back(), c);
    EXPECT_LE(top, last.Reading.Y);
    EXPECT_GT(top + cut.Length, last.Reading.Y);
  }
  EXPECT_EQ(pastFound, 2) << "no tape with its last mark one row past a piece";
  EXPECT_EQ(lastRowFound, 2) << "no tape with its last mark on a piece's last row";
}

// A number that runs over a piece's end is printed by each piece that holds any of it, so that it
// reads whole however the pieces are joined; with a number every degree some always do.
TEST(TapeSheet, ANumberAcrossAJoinIsOnBothPieces) {
  TTapeSettings settings;
  settings.Circumference = 20000;
  settings.Width = 400;
  settings.Marks.NumbersEvery = 1;
  const TTapeSizes sizes = MeasureTape(settings);
  const TTapePieces cut = CutTape(sizes);
  ASSERT_GT(cut.Count, 1);
  std::vector<TRecordedPiece> pieces;
  for (const TRecordedPage& page :
       ReadPieces(TraceOf([&](TPrinter& p) { PrintTapeSheet(p, settings); }))) {
    pieces.insert(pieces.end(), page.Pieces.begin(), page.Pieces.end());
  }
  ASSERT_EQ(pieces.size(), static_cast<std::size_t>(cut.Count));
  int across = 0;
  for (const TTapeText& text : TapeNumbers(settings, sizes)) {
    int holders = 0;
    for (int k = 0; k < cut.Count; ++k) {
      const TSheetBox box = PieceBox(sizes, cut, k);
      if (text.Bottom < box.Top || text.Top >= box.Bottom) {
        continue;
      }
      ++holders;
      const std::vector<std::string>& texts = pieces[static_cast<std::size_t>(k)].Texts;
      EXPECT_NE(std::find(texts.begin(), texts.end(), "\"" + text.Text + "\""), texts.end())
          << text.Text << " on piece " << k + 1;
    }
    across += holders > 1 ? 1 : 0;
  }
  EXPECT_GT(across, 0) << "no number runs over a join";
}

}  // namespace
