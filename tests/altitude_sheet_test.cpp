/*
 * Prints altitude sheets through the form and compares the recorded drawing operations with lines
 * written out in the recording's own text format. Most tests set the scroll bars and radio
 * buttons, call PrintAltitudeStrips directly and pick the outlines, pen widths or numbers out of
 * the recording. An observing print target queues changes to the controls in the middle of a
 * sheet, which shows what is read anew for each graduation and what is fixed at the start. The
 * last tests press the print button instead, so that the dialog's answer decides the number of
 * jobs. A TestSession has to exist before the form is touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "DAltitude.h"
#include "ForwardingSurface.h"
#include "PageAssertions.h"
#include "Printer.h"
#include "TestSession.h"
#include "UiTestingHooks.h"

namespace {

using TChoice = TRadioButton* TfrmAltitude::*;

// The window's positions: resolutions in tenths of a dot per inch, sizes in tenths of a mm.
struct Positions {
  int horizontal, vertical, width, length;
};

// That is 360.7 by 361.5 dots per inch, with strips 10.0 mm wide and 171.0 mm long. One strip is
// 360.7 x 10 / 25.4 = 142.0 dots wide, so the edges run 200, 342, 484 and so on; the length is
// 361.5 x 171 / 25.4 = 2433.7 dots, which puts the lower end at 2634.
constexpr Positions kInitial{3607, 3615, 100, 1710};

// The choices are pointers to members, not to buttons, so the case tables can name them before a
// session has created its window. They are resolved here against the form of the current session.
void Choose(const Positions& p, TChoice thickness, TChoice annotate) {
  frmAltitude->hsbDotsPerInchHor->SetPosition(p.horizontal);
  frmAltitude->vsbDotsPerInchVer->SetPosition(p.vertical);
  frmAltitude->hsbWidth->SetPosition(p.width);
  frmAltitude->vsbLength->SetPosition(p.length);
  (frmAltitude->*thickness)->SetChecked(true);
  (frmAltitude->*annotate)->SetChecked(true);
}

// Spacing, field order and quotes have to match the recording exactly, because the result is
// compared as a whole string.
std::string Text(int x, int y, int angle, int height, const std::string& text) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " angle=" + std::to_string(angle) +
         " height=" + std::to_string(height) + " face=\"Times New Roman\" bk=transparent \"" +
         text + "\"";
}

// Neighbouring strips share an edge: {200, 342, 484, ...} gives a rectangle from 200 to 342, then
// one from 342 to 484. The pen stays at 1 whatever thickness is chosen for the graduations.
std::vector<std::string> Rectangles(const std::array<int, 5>& edges, int bottom) {
  std::vector<std::string> lines;
  for (int k = 1; k < 5; ++k) {
    lines.push_back("rect " + std::to_string(edges[k - 1]) + " 200 " + std::to_string(edges[k]) +
                    " " + std::to_string(bottom) + " pen=1");
  }
  return lines;
}

// The pen width of every recorded line, in drawing order.
std::vector<int> PenWidths(const std::vector<std::string>& lines) {
  std::vector<int> widths;
  for (const auto& line : LinesStartingWith(lines, "line ")) {
    widths.push_back(std::stoi(line.substr(line.rfind("pen=") + 4)));
  }
  return widths;
}

// Widths by degree: one for ordinary degrees, one for every fifth, one for every tenth.
std::vector<int> WidthPattern(int ordinary, int fifth, int tenth, int from = 0, int to = 90) {
  std::vector<int> widths;
  for (int degree = from; degree <= to; ++degree) {
    // Tenths are tested first, since a multiple of 10 is also a multiple of 5 and would otherwise
    // get the width of a fifth.
    widths.push_back(degree % 10 == 0 ? tenth : degree % 5 == 0 ? fifth : ordinary);
  }
  return widths;
}

// The degrees whose numbers were printed, once per degree, from the upright copies.
std::vector<std::string> UprightTexts(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (const auto& line : LinesStartingWith(lines, "text ")) {
    // The blank after the 0 belongs to the search; each numbered degree has four texts, and this
    // keeps one of them.
    if (line.find(" angle=0 ") != std::string::npos) {
      // The face name is quoted too, so the search for the opening quote starts behind it, at "
      // bk=". The quotes stay in the result, as in QuotedNumbers.
      texts.push_back(line.substr(line.find('"', line.find(" bk="))));
    }
  }
  return texts;
}

std::vector<std::string> QuotedNumbers(int from, int to) {
  std::vector<std::string> texts;
  // A range that ends below its start, such as 0 to -10, gives an empty list, which stands for a
  // sheet without numbers.
  for (int degree = from; degree <= to; degree += 10) {
    texts.push_back(degree == 0 ? "\" 0\"" : "\"" + std::to_string(degree) + " \"");
  }
  return texts;
}

// Compares the complete job, so the order counts as well: outlines first, then each graduation's
// line followed directly by its four numbers. The y values are rounded one by one from the exact
// position and not added up from a rounded step: degree 12 lies at 524.5, just below the half, and
// gives 524, while degree 13 at 551.5, just above it, gives 552.
TEST(AltitudeSheet, InitialSettingsGradedWithNumbers) {
  // y(i) for the initial settings, degree 0 to 90.
  const int y[91] = {200,  227,  254,  281,  308,  335,  362,  389,  416,  443,  470,  497,  524,
                     552,  579,  606,  633,  660,  687,  714,  741,  768,  795,  822,  849,  876,
                     903,  930,  957,  984,  1011, 1038, 1065, 1092, 1119, 1146, 1173, 1201, 1228,
                     1255, 1282, 1309, 1336, 1363, 1390, 1417, 1444, 1471, 1498, 1525, 1552, 1579,
                     1606, 1633, 1660, 1687, 1714, 1741, 1768, 1795, 1822, 1850, 1877, 1904, 1931,
                     1958, 1985, 2012, 2039, 2066, 2093, 2120, 2147, 2174, 2201, 2228, 2255, 2282,
                     2309, 2336, 2363, 2390, 2417, 2444, 2471, 2499, 2526, 2553, 2580, 2607, 2634};
  // Y of the copies read upright, downwards and upwards (and upside down), by tens.
  const int labelY[10][3] = {{165, 159, 238},    {435, 430, 508},    {706, 700, 779},
                             {976, 971, 1049},   {1246, 1241, 1320}, {1517, 1512, 1590},
                             {1787, 1782, 1860}, {2058, 2052, 2131}, {2328, 2323, 2401},
                             {2599, 2593, 2672}};
  std::vector<std::string> expected = {"job \"Altitude strip\""};
  for (const auto& rect : Rectangles({200, 342, 484, 626, 768}, 2634)) {
    expected.push_back(rect);
  }
  for (int degree = 0; degree <= 90; ++degree) {
    // With numbers on, tenths are no thicker than fifths: both take three times the thin width.
    const int pen = degree % 5 == 0 ? 3 : 1;
    expected.push_back("line 200 " + std::to_string(y[degree]) + " 768 " +
                       std::to_string(y[degree]) + " pen=" + std::to_string(pen));
    if (degree % 10 == 0) {
      const std::string text = degree == 0 ? " 0" : std::to_string(degree) + " ";
      // Three values serve four copies, because the copies at 900 and 1800 share their Y.
      const int* ys = labelY[degree / 10];
      expected.push_back(Text(370, ys[0], 0, 81, text));
      expected.push_back(Text(318, ys[1], 2700, 81, text));
      expected.push_back(Text(512, ys[2], 900, 81, text));
      expected.push_back(Text(740, ys[2], 1800, 81, text));
    }
  }
  expected.push_back("end");

  TestSession session;
  // A direct call prints although the session starts with a dialog that cancels; the dialog
  // belongs to the print button.
  frmAltitude->PrintAltitudeStrips();
  EXPECT_TRUE(SameLines(session.Recording().Lines(), expected));
}

TEST(AltitudeSheet, SettingsDecideTheDots) {
  // Each case lists the pen widths and dots that its settings must give. At 435.0 dpi a strip is
  // 435 x 10 / 25.4 = 171.26 dots wide, and the edges are rounded from multiples of that: 371, 543
  // (from 542.5), 714 and 885. Adding a rounded 171 each time would give 542 for the second.
  const struct {
    const char* name;
    Positions positions;
    TChoice thickness;
    TChoice annotate;
    int ordinary, fifth, tenth;  // pen widths, dots
    std::array<int, 5> edges;
    int bottom;
    int labelHeight;  // 0: no numbers expected
    std::vector<std::string> present;
  } cases[] = {
      {"no numbers: every tenth degree thick instead",
       kInitial,
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton5,
       1,
       3,
       7,
       {200, 342, 484, 626, 768},
       2634,
       0,
       {"line 200 470 768 470 pen=7"}},
      {"all thin is one dot although t is 2",
       {4350, 3615, 100, 1710},
       &TfrmAltitude::RadioButton1,
       &TfrmAltitude::RadioButton4,
       1,
       1,
       1,
       {200, 371, 543, 714, 885},
       2634,
       81,
       {}},
      {"all thin wins over no numbers",
       {4350, 3615, 100, 1710},
       &TfrmAltitude::RadioButton1,
       &TfrmAltitude::RadioButton5,
       1,
       1,
       1,
       {200, 371, 543, 714, 885},
       2634,
       0,
       {}},
      {"all thick is 7t, outlines stay one dot",
       {4350, 3615, 100, 1710},
       &TfrmAltitude::RadioButton2,
       &TfrmAltitude::RadioButton4,
       14,
       14,
       14,
       {200, 371, 543, 714, 885},
       2634,
       81,
       {}},
      {"all thick without numbers",
       kInitial,
       &TfrmAltitude::RadioButton2,
       &TfrmAltitude::RadioButton5,
       7,
       7,
       7,
       {200, 342, 484, 626, 768},
       2634,
       0,
       {}},
      {"t of 1.5 rounds to 2",
       {4350, 3615, 100, 1710},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       2,
       6,
       6,
       {200, 371, 543, 714, 885},
       2634,
       81,
       {}},
      {"t of 2.5 rounds to even 2",
       {7250, 3615, 100, 1710},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton5,
       2,
       6,
       14,
       {200, 485, 771, 1056, 1342},
       2634,
       0,
       {}},
      {"t of 3.5 rounds to even 4",
       {10150, 3615, 100, 1710},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton5,
       4,
       12,
       28,
       {200, 600, 999, 1399, 1798},
       2634,
       0,
       {}},
      {"t at 200.0 dpi is 1",
       {2000, 3615, 100, 1710},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton5,
       1,
       3,
       7,
       {200, 279, 357, 436, 515},
       2634,
       0,
       {}},
      {"stored width puts copy 2 at 1817, not 1816",
       {19398, 3615, 254, 1710},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       7,
       21,
       21,
       {200, 2140, 4080, 6019, 7959},
       2634,
       81,
       {Text(1817, 430, 2700, 81, "10 ")}},
      {"stored length puts degree 45 at 1559, not 1558",
       {3607, 9652, 100, 715},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       1,
       3,
       3,
       {200, 342, 484, 626, 768},
       2917,
       91,
       {"line 200 1559 768 1559 pen=3"}},
      {"largest settings: the first copies of 0 start above the page",
       {32000, 32000, 400, 2400},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       11,
       33,
       33,
       {200, 5239, 10279, 15318, 20357},
       30436,
       1008,
       {Text(6247, -237, 0, 1008, " 0"), Text(4399, -304, 2700, 1008, " 0"),
        Text(11287, 30907, 900, 1008, "90 "), Text(19350, 30907, 1800, 1008, "90 ")}},
      {"smallest settings",
       {2000, 2000, 70, 700},
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       1,
       3,
       3,
       {200, 255, 310, 365, 420},
       751,
       18,
       {"line 200 751 420 751 pen=3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each case starts with new windows and an empty recording, so no setting
    // carries over from the case before.
    TestSession session;
    Choose(c.positions, c.thickness, c.annotate);
    frmAltitude->PrintAltitudeStrips();
    const auto& lines = session.Recording().Lines();

    EXPECT_TRUE(SameLines(LinesStartingWith(lines, "rect "), Rectangles(c.edges, c.bottom)));
    EXPECT_EQ(PenWidths(lines), WidthPattern(c.ordinary, c.fifth, c.tenth));
    const auto texts = LinesStartingWith(lines, "text ");
    if (c.labelHeight == 0) {
      // The message is built only when the check fails, that is, when there is a first text to
      // show; an empty list is not read.
      EXPECT_TRUE(texts.empty()) << texts.front();
    } else {
      // Ten numbered degrees, 0 to 90, with four copies each.
      EXPECT_EQ(texts.size(), 40u);
      // The closing blank keeps a height of 81 from matching one of 810.
      const std::string height = " height=" + std::to_string(c.labelHeight) + " ";
      for (const auto& text : texts) {
        EXPECT_NE(text.find(height), std::string::npos) << text;
      }
    }
    for (const auto& line : c.present) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "missing: " << line;
    }
  }
}

// Passes a job on to the recording and tells after each line has reached it.
class ObservedSurface : public TForwardingSurface {
 public:
  ObservedSurface(std::unique_ptr<TSurface> inner, std::function<void(int)> onLine)
      : TForwardingSurface(std::move(inner)), onLine_(std::move(onLine)) {}
  void Line(int x1, int y1, int x2, int y2, int pen) override {
    // The line is passed on before the callback runs, so whatever the callback sets off comes
    // after this line in the recording.
    TForwardingSurface::Line(x1, y1, x2, y2, pen);
    // Counting starts at 0 and the outlines are recorded as rectangles, not lines, so the number
    // passed is the degree of the graduation just drawn.
    onLine_(lines_++);
  }

 private:
  std::function<void(int)> onLine_;
  int lines_ = 0;
};

class ObservedTarget : public TPrintTarget {
 public:
  ObservedTarget(TRecordingTarget& recording, std::function<void(int)> onLine)
      : recording_(recording), onLine_(std::move(onLine)) {}
  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    // Each job gets a surface of its own, and with it a count that starts again at 0.
    return std::make_unique<ObservedSurface>(recording_.StartJob(title), onLine_);
  }

 private:
  TRecordingTarget& recording_;
  std::function<void(int)> onLine_;
};

// Thickness and numbering are read again for each graduation. A click queued while the line of 45
// is drawn leaves 0 to 45 at the old widths and gives 46 to 90 the new ones. The case that turns
// numbers off at 40 still expects the number 40, so the click must not take effect between a
// graduation's line and its numbers.
TEST(AltitudeSheet, ChoiceChangedWhileDrawingAppliesFromTheNextGraduation) {
  const struct {
    const char* name;
    TChoice thickness, annotate;
    int changedAfter;  // the graduation whose line is drawn when the user clicks
    TChoice clicked;
    std::array<int, 3> widthsBefore, widthsAfter;  // ordinary, fifth, tenth
    int firstNumber, lastNumber;                   // the numbered degrees; none when last < first
  } cases[] = {
      {"all thin",
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       45,
       &TfrmAltitude::RadioButton1,
       {1, 3, 3},
       {1, 1, 1},
       0,
       90},
      {"all thick",
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       45,
       &TfrmAltitude::RadioButton2,
       {1, 3, 3},
       {7, 7, 7},
       0,
       90},
      {"graded again",
       &TfrmAltitude::RadioButton1,
       &TfrmAltitude::RadioButton5,
       45,
       &TfrmAltitude::RadioButton3,
       {1, 1, 1},
       {1, 3, 7},
       0,
       -10},
      {"numbers off after 40",
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton4,
       40,
       &TfrmAltitude::RadioButton5,
       {1, 3, 3},
       {1, 3, 7},
       0,
       40},
      {"numbers on after 45",
       &TfrmAltitude::RadioButton3,
       &TfrmAltitude::RadioButton5,
       45,
       &TfrmAltitude::RadioButton4,
       {1, 3, 7},
       {1, 3, 3},
       50,
       90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession session;
    Choose(kInitial, c.thickness, c.annotate);
    // The click waits in the message queue, as a user's would, until the sheet lets it in.
    ObservedTarget target(session.Recording(), [&c](int line) {
      if (line == c.changedAfter) {
        // Calling SetChecked here directly would change the choice in the middle of a graduation.
        // The queued call holds a reference to the case, which outlives the sheet.
        testing_hooks::QueueCall([&c] { (frmAltitude->*c.clicked)->SetChecked(true); });
      }
    });
    Printer()->SetTarget(&target);
    frmAltitude->PrintAltitudeStrips();
    const auto& lines = session.Recording().Lines();

    // The first part includes the graduation that was being drawn, and the second starts one
    // degree later, so together they cover the 91 lines without gap or overlap.
    std::vector<int> expected =
        WidthPattern(c.widthsBefore[0], c.widthsBefore[1], c.widthsBefore[2], 0, c.changedAfter);
    const std::vector<int> after =
        WidthPattern(c.widthsAfter[0], c.widthsAfter[1], c.widthsAfter[2], c.changedAfter + 1, 90);
    expected.insert(expected.end(), after.begin(), after.end());
    EXPECT_EQ(PenWidths(lines), expected);
    EXPECT_EQ(UprightTexts(lines), QuotedNumbers(c.firstNumber, c.lastNumber));
    // A number appears in all four directions or not at all, even around the change.
    EXPECT_EQ(LinesStartingWith(lines, "text ").size(), 4 * UprightTexts(lines).size());
  }
}

TEST(AltitudeSheet, SizesAndResolutionsAreTakenOnceAtTheStart) {
  std::vector<std::string> initial;
  {
    // The inner block ends this session before the next one begins, since both create the same
    // program windows and set the printer's target. The lines are copied out because the recording
    // goes with the session.
    TestSession reference;
    frmAltitude->PrintAltitudeStrips();
    initial = reference.Recording().Lines();
  }
  TestSession session;
  ObservedTarget target(session.Recording(), [](int line) {
    // The change comes halfway, so half of the graduations would show it if a size or resolution
    // were read again.
    if (line == 45) {
      testing_hooks::QueueCall([] {
        frmAltitude->hsbDotsPerInchHor->SetPosition(32000);
        frmAltitude->vsbDotsPerInchVer->SetPosition(2000);
        frmAltitude->hsbWidth->SetPosition(400);
        frmAltitude->vsbLength->SetPosition(700);
      });
    }
  });
  Printer()->SetTarget(&target);
  frmAltitude->PrintAltitudeStrips();
  // Without this check the test would also pass if the queued change had never run, as the two
  // sheets would then be equal anyway.
  ASSERT_EQ(frmAltitude->vsbLength->Position(), 700)
      << "the change did not arrive during the sheet";
  EXPECT_TRUE(SameLines(session.Recording().Lines(), initial));
}

TEST(AltitudeSheet, NextSheetStartsUprightAndThinAfterANumberedOne) {
  TestSession session;
  frmAltitude->PrintAltitudeStrips();
  // This has to be a copy: the second sheet is added to the same recording.
  const std::vector<std::string> first = session.Recording().Lines();
  // The last copy drawn is the one turned to 1800, and the font keeps that angle after the job.
  // The check makes sure that the second sheet really starts from a turned font; otherwise equal
  // sheets would prove nothing.
  ASSERT_EQ(Printer()->Canvas()->Font()->Escapement(), 1800);
  frmAltitude->PrintAltitudeStrips();
  const auto& both = session.Recording().Lines();
  // Skipping as many lines as the first sheet had leaves the second job alone, from its "job" line
  // to its "end".
  const std::vector<std::string> second(both.begin() + first.size(), both.end());
  EXPECT_TRUE(SameLines(second, first));
}

// Three copies are three complete jobs in a row, collated or not, and zero copies confirmed in the
// dialog give no job at all.
TEST(AltitudeCommand, CopiesAreSeparateJobsWhateverTheCollation) {
  std::vector<std::string> sheet;
  {
    TestSession reference;
    frmAltitude->PrintAltitudeStrips();
    sheet = reference.Recording().Lines();
  }

  const struct {
    int copies;
    bool collate;
    int jobs;
  } cases[] = {{1, true, 1}, {3, true, 3}, {3, false, 3}, {0, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.copies) + (c.collate ? " collated" : " not collated"));
    TestSession session;
    session.AnswerDialog(c.copies, c.collate);
    frmAltitude->btnPrint->Click();
    std::vector<std::string> expected;
    for (int job = 0; job < c.jobs; ++job) {
      expected.insert(expected.end(), sheet.begin(), sheet.end());
    }
    // The dialog is asked once per click, not once per copy, and also when the answer is zero
    // copies.
    EXPECT_EQ(session.DialogRuns(), 1);
    EXPECT_TRUE(SameLines(session.Recording().Lines(), expected));
  }
}

TEST(AltitudeCommand, CancelPrintsNothing) {
  TestSession session;
  session.CancelDialog();
  frmAltitude->btnPrint->Click();
  // A cancelled dialog counts as a run, which shows that the click reached it and that the empty
  // recording comes from the answer.
  EXPECT_EQ(session.DialogRuns(), 1);
  EXPECT_TRUE(session.Recording().Lines().empty());
  // Cancelling is an ordinary outcome and must not reach the application's error sink.
  EXPECT_TRUE(session.Errors().empty());
}

}  // namespace
