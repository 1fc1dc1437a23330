/*
 * Compares what a print session records with the lines the calibration sheet should produce.
 * CalibrationJob builds the whole expected job from four numbers, so the first test checks
 * complete recordings, while the other two click the print button and look at how many jobs were
 * opened. Each case creates its own TestSession before it touches frmCalibrate, and reads the
 * recording after printing.
 */
#include <gtest/gtest.h>

#include "DCalibrate.h"
#include "PageAssertions.h"
#include "TestSession.h"

namespace {

std::vector<std::string> CalibrationJob(int right, int bottom, int height, int step) {
  const char* const texts[] = {
      "This should be a 100mm x 100mm square.",
      "If not, adjust your horizontal and / or",
      "vertical resolution setting(s), and",
      "make another test print to confirm.",
  };
  std::vector<std::string> lines = {
      "job \"Calibration test\"",
      "rect 200 200 " + std::to_string(right) + " " + std::to_string(bottom) + " pen=1"};
  for (int j = 0; j < 4; ++j) {
    // With a step of 90 the lines start at 250, 340, 430 and 520.
    lines.push_back("text 250 " + std::to_string(250 + j * step) +
                    " angle=0 height=" + std::to_string(height) +
                    " face=\"Times New Roman\" bk=opaque \"" + texts[j] + "\"");
  }
  lines.push_back("end");
  return lines;
}

struct SheetCase {
  const char* name;
  int horizontal;  // tenths of a dot per inch
  int vertical;
  int right, bottom, height, step;
};

TEST(CalibrationSheet, DrawsTheSquareAndFourLines) {
  // A setting of 3607 is 360.7 dots per inch, so 100 mm is 360.7 x 100 / 25.4 = 1420 dots, and
  // with the left edge at 200 the right edge falls at 1620. Height and step are a fifth and a
  // quarter of the vertical value: 3620 gives 72.4, so 72, and 90.5, which goes to the even 90.
  const SheetCase cases[] = {
      {"initial setting", 3607, 3615, 1620, 1623, 72, 90},
      {"line step rounded to even before it is multiplied", 3607, 3620, 1620, 1625, 72, 90},
      {"horizontal 362.0", 3620, 3615, 1625, 1623, 72, 90},
      {"only the right edge follows H", 3000, 3615, 1381, 1623, 72, 90},
      {"lowest setting", 2000, 2000, 987, 987, 40, 50},
      {"highest setting", 32000, 32000, 12798, 12798, 640, 800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession session;
    frmCalibrate->hsbDotsPerInchHor->SetPosition(c.horizontal);
    frmCalibrate->vsbDotsPerInchVer->SetPosition(c.vertical);
    frmCalibrate->PrintTestSquare();
    EXPECT_TRUE(SameLines(session.Recording().Lines(),
                          CalibrationJob(c.right, c.bottom, c.height, c.step)));
  }
}

TEST(CalibrationCommand, CopiesAreSeparateJobsWhateverTheCollation) {
  const struct {
    int copies;
    bool collate;
    std::size_t jobs;
  } cases[] = {{1, true, 1}, {1, false, 1}, {3, true, 3}, {3, false, 3}};
  for (const auto& c : cases) {
    TestSession session;
    session.AnswerDialog(c.copies, c.collate);
    frmCalibrate->btnTestPrint->Click();
    const auto& lines = session.Recording().Lines();
    // The message runs both values together: 31 means three collated copies.
    EXPECT_EQ(LinesStartingWith(lines, "job ").size(), c.jobs) << c.copies << c.collate;
    EXPECT_EQ(LinesStartingWith(lines, "end").size(), c.jobs);
    EXPECT_TRUE(LinesStartingWith(lines, "page").empty());
  }
}

TEST(CalibrationCommand, CancelOpensNoJob) {
  TestSession session;
  session.CancelDialog();
  frmCalibrate->btnTestPrint->Click();
  EXPECT_EQ(session.DialogRuns(), 1);
  EXPECT_TRUE(session.Recording().Lines().empty());
}

}  // namespace
