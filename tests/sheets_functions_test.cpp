// The sheets as functions: from fixed settings, on a printer of their own, they draw exactly
// what the windows print from the same settings through the print dialog; and the copy plan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AltitudeSheet.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "PageAssertions.h"
#include "SheetCopies.h"
#include "SheetInputs.h"
#include "SheetWindows.h"
#include "TestSession.h"

namespace {

// Picks the button that stands for a line choice, so both windows can share one mapping. Graded
// leaves the switch and takes the final return, which also gives any value outside the enumerators
// a button.
TRadioButton* LinesButton(TLineChoice lines, TRadioButton* thin, TRadioButton* thick,
                          TRadioButton* graded) {
  switch (lines) {
    case TLineChoice::Thin:
      return thin;
    case TLineChoice::Thick:
      return thick;
    case TLineChoice::Graded:
      break;
  }
  return graded;
}

// The settings put into the sheet's window as a person would.
void SetWindow(TSheet sheet, const TSheetSettings& settings) {
  ResolutionPanel& panel = *SheetWindow(sheet).Resolution;
  panel.hsbDotsPerInchHor->SetPosition(settings.DotsPerInchHor);
  panel.vsbDotsPerInchVer->SetPosition(settings.DotsPerInchVer);
  // Each sheet gets only the settings its window has controls for: calibration just the
  // resolution, the protractor also the lines. Strip size and numbers in a protractor case
  // therefore never reach its window.
  if (sheet == TSheet::Altitude) {
    frmAltitude->hsbWidth->SetPosition(settings.StripWidth);
    frmAltitude->vsbLength->SetPosition(settings.StripLength);
    LinesButton(settings.Lines, frmAltitude->RadioButton1, frmAltitude->RadioButton2,
                frmAltitude->RadioButton3)
        ->SetChecked(true);
    (settings.Numbers ? frmAltitude->RadioButton4 : frmAltitude->RadioButton5)->SetChecked(true);
  } else if (sheet == TSheet::Protractor) {
    LinesButton(settings.Lines, frmAzimuth->RadioButton1, frmAzimuth->RadioButton2,
                frmAzimuth->RadioButton3)
        ->SetChecked(true);
  }
}

// Resolutions are in tenths of a dot per inch, so 6024 means 602.4.
TSheetSettings Settings(int hor, int ver, int width, int length, TLineChoice lines, bool numbers) {
  TSheetSettings settings;
  settings.DotsPerInchHor = hor;
  settings.DotsPerInchVer = ver;
  settings.StripWidth = width;
  settings.StripLength = length;
  settings.Lines = lines;
  settings.Numbers = numbers;
  return settings;
}

// Each case runs twice, once through the window's print button and once through PrintSheetCopies,
// and the two recordings must agree line by line. The cases pair unequal resolutions and extreme
// sizes with collated and uncollated copies.
TEST(SheetFunctions, DrawWhatTheWindowsPrintFromTheSameSettings) {
  const struct {
    const char* name;
    TSheet sheet;
    TSheetSettings settings;
    int copies;
    bool collate;
  } cases[] = {
      {"calibration at start", TSheet::Calibration, StartSettings(), 1, true},
      {"calibration, two copies, odd pair", TSheet::Calibration,
       Settings(6024, 5991, 100, 1710, TLineChoice::Graded, true), 2, false},
      {"altitude at start", TSheet::Altitude, StartSettings(), 1, true},
      {"altitude thin, no numbers, smallest", TSheet::Altitude,
       Settings(2000, 2000, 70, 700, TLineChoice::Thin, false), 1, true},
      {"altitude thick, largest", TSheet::Altitude,
       Settings(32000, 32000, 400, 2400, TLineChoice::Thick, true), 1, true},
      {"altitude graded without numbers, three copies", TSheet::Altitude,
       Settings(6000, 3000, 125, 2000, TLineChoice::Graded, false), 3, true},
      {"protractor at start", TSheet::Protractor, StartSettings(), 1, true},
      {"protractor thin, collated pair", TSheet::Protractor,
       Settings(6024, 5991, 100, 1710, TLineChoice::Thin, true), 2, true},
      {"protractor thick, uncollated", TSheet::Protractor,
       Settings(3000, 6000, 100, 1710, TLineChoice::Thick, true), 3, false},
      {"protractor at the largest pair", TSheet::Protractor,
       Settings(32000, 32000, 100, 1710, TLineChoice::Graded, true), 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession session;
    SetWindow(c.sheet, c.settings);
    // The dialog's answer has to be in place before the click, because the click runs the whole
    // print job.
    session.AnswerDialog(c.copies, c.collate);
    SheetWindow(c.sheet).PrintButton->Click();
    ASSERT_TRUE(session.Errors().empty());

    // Declared before the printer that points to it, so the target is destroyed after the printer.
    TRecordingTarget direct;
    TPrinter printer;
    printer.SetTarget(&direct);
    PrintSheetCopies(c.sheet, printer, TFixedSheetInputs(c.settings), c.copies, c.collate);
    // Two empty recordings would compare equal, so the direct one must hold something first.
    ASSERT_FALSE(direct.Lines().empty());
    EXPECT_TRUE(SameLines(direct.Lines(), session.Recording().Lines()));
  }
}

// In every row jobs times sheet copies gives the copies asked for. Only the uncollated protractor
// repeats its sheets within one job: 3 copies make 1 job of 3, while collated they make 3 jobs of
// 1. Zero copies plan zero jobs.
TEST(SheetFunctions, CopyPlans) {
  const struct {
    TSheet sheet;
    int copies;
    bool collate;
    int jobs;
    int sheetCopies;
  } cases[] = {
      {TSheet::Calibration, 1, true, 1, 1}, {TSheet::Calibration, 3, false, 3, 1},
      {TSheet::Altitude, 3, true, 3, 1},    {TSheet::Altitude, 3, false, 3, 1},
      {TSheet::Protractor, 1, false, 1, 1}, {TSheet::Protractor, 3, true, 3, 1},
      {TSheet::Protractor, 3, false, 1, 3}, {TSheet::Calibration, 0, true, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SheetName(c.sheet)) + " copies " + std::to_string(c.copies) +
                 (c.collate ? " collated" : " uncollated"));
    const TCopyPlan plan = PlanCopies(c.sheet, c.copies, c.collate);
    EXPECT_EQ(plan.Jobs, c.jobs);
    EXPECT_EQ(plan.SheetCopies, c.sheetCopies);
  }
}

// The choices are read as the sheet goes: a change made while the job is drawn reaches the
// graduations after it.
class ChangingInputs : public TFixedSheetInputs {
 public:
  explicit ChangingInputs(const TSheetSettings& settings) : TFixedSheetInputs(settings) {}
  // The answer depends on how often ProcessMessages has run: thin through call 40, thick from call
  // 41. A drawing routine that read the choice once at the start would stay thin throughout.
  TLineChoice Lines() const override {
    return calls_ > 40 ? TLineChoice::Thick : TLineChoice::Thin;
  }
  void ProcessMessages() const override { ++calls_; }

 private:
  // Mutable because ProcessMessages is const and still has to count.
  mutable int calls_ = 0;
};

TEST(SheetFunctions, LineChoiceIsReadForEveryGraduation) {
  TRecordingTarget target;
  TPrinter printer;
  printer.SetTarget(&target);
  const TSheetSettings settings = Settings(3000, 3000, 100, 2000, TLineChoice::Thin, false);
  PrintAltitudeSheet(printer, ChangingInputs(settings));
  const std::vector<std::string> lines = LinesStartingWith(target.Lines(), "line ");
  // Stops the test before indices 39 and 40 are used on a shorter list. With numbers switched off,
  // the count also shows that no extra line shifts those indices.
  ASSERT_EQ(lines.size(), 91u);
  const int thick = 7 * 1;  // Thin is Round(300 / 290) = 1 dot
  // The text from the last blank on is the pen field, blank included, so the whole width is
  // compared. The 40th line is drawn after 40 calls and is still thin; the 41st follows call 41
  // and is thick, which needs one ProcessMessages call before each reading of the choice.
  EXPECT_EQ(lines[39].substr(lines[39].rfind(' ')), " pen=1");
  EXPECT_EQ(lines[40].substr(lines[40].rfind(' ')), " pen=" + std::to_string(thick));
}

}  // namespace
