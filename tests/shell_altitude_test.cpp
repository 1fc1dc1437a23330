// The altitude window's strip-size sliders and the rule that offers "All thick" only for long
// strips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellWindows.h"
#include "TestSession.h"

namespace {

// Joins the captions of all checked buttons with a blank. Two checked at once would give "All thin
// Graded" and none an empty text, so comparing with a single caption also proves that exactly one
// is checked.
std::string CheckedThickness() {
  std::string checked;
  for (TRadioButton* radio :
       {frmAltitude->RadioButton1, frmAltitude->RadioButton2, frmAltitude->RadioButton3}) {
    if (radio->Checked()) {
      checked += (checked.empty() ? "" : " ") + radio->Caption();
    }
  }
  return checked;
}

TEST(StripLength, AllThickIsOfferedOnlyFromTwelveCentimetres) {
  using Choice = TRadioButton* TfrmAltitude::*;
  // The button is held as a pointer to member, not as an object, because each row opens its own
  // session and must look the button up in the window of that session.
  const struct {
    const char* name;
    Choice checkFirst;
    std::vector<int> lengths;  // set one after the other
    const char* checked;
    bool allThickShown;
    const char* text;
  } cases[] = {
      {"1199 with All thick: Graded is checked instead",
       &TfrmAltitude::RadioButton2,
       {1199},
       "Graded",
       false,
       " 119.9"},
      {"1199 with All thin: it stays",
       &TfrmAltitude::RadioButton1,
       {1199},
       "All thin",
       false,
       " 119.9"},
      {"1199 with Graded: it stays",
       &TfrmAltitude::RadioButton3,
       {1199},
       "Graded",
       false,
       " 119.9"},
      {"back to 1200 after the first case: shown, not checked",
       &TfrmAltitude::RadioButton2,
       {1199, 1200},
       "Graded",
       true,
       " 120.0"},
      {"exactly 1200 with All thick: shown and still checked",
       &TfrmAltitude::RadioButton2,
       {1200},
       "All thick",
       true,
       " 120.0"},
      {"the shortest strip", &TfrmAltitude::RadioButton3, {700}, "Graded", false, "  70.0"},
      {"the longest strip", &TfrmAltitude::RadioButton2, {2400}, "All thick", true, " 240.0"},
      {"below Min stops at 700", &TfrmAltitude::RadioButton2, {0}, "Graded", false, "  70.0"},
      {"short, then long again with All thin",
       &TfrmAltitude::RadioButton1,
       {800, 2000},
       "All thin",
       true,
       " 200.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each row keeps the checked button and the length of one row from reaching
    // the next.
    TestSession session;
    (frmAltitude->*c.checkFirst)->SetChecked(true);
    // The button is checked before the length moves, since the rule acts on a change of length.
    // With "All thick" checked, 1199 hides that button and checks "Graded"; a following 1200 shows
    // it again but leaves "Graded" checked.
    for (int length : c.lengths) {
      frmAltitude->vsbLength->SetPosition(length);
    }
    EXPECT_EQ(CheckedThickness(), c.checked);
    EXPECT_EQ(frmAltitude->RadioButton2->Visible(), c.allThickShown);
    EXPECT_EQ(frmAltitude->edtLength->Text(), c.text);
    EXPECT_TRUE(frmAltitude->RadioButton4->Checked()) << "the annotation panel is apart";
    EXPECT_TRUE(frmAzimuth->RadioButton2->Visible()) << "the azimuth window always offers it";
  }
}

TEST(StripLength, TheRuleRunsOnlyWhenTheLengthChanges) {
  TestSession session;
  // The length already stands at 1710. A real change would write " 171.0" with a leading blank, as
  // the last row of the next test shows, so the text without it proves that nothing ran.
  frmAltitude->vsbLength->SetPosition(1710);
  EXPECT_EQ(frmAltitude->edtLength->Text(), "171.0") << "the same position runs nothing";
  // Hidden by hand as a marker: at this length the rule would show the button again, so it stays
  // hidden only as long as the rule has not run.
  frmAltitude->RadioButton2->SetVisible(false);
  frmAltitude->hsbWidth->SetPosition(70);
  EXPECT_FALSE(frmAltitude->RadioButton2->Visible()) << "the width has no such rule";
  // One step is enough to count as a change, and 1711 is above the limit of 1200, so the button
  // returns.
  frmAltitude->vsbLength->SetPosition(1711);
  EXPECT_TRUE(frmAltitude->RadioButton2->Visible());
}

TEST(StripSize, TextsFollowTheSlidersInSixCharacters) {
  using Bar = TScrollBar* TfrmAltitude::*;
  using Edit = TEdit* TfrmAltitude::*;
  // position is what the row asks for and kept is where the bar must end up; they differ only in
  // the rows beyond Min or Max.
  const struct {
    const char* name;
    Bar bar;
    Edit edit;
    int position;
    int kept;
    const char* text;
  } cases[] = {
      {"narrowest strip", &TfrmAltitude::hsbWidth, &TfrmAltitude::edtWidth, 70, 70, "   7.0"},
      {"widest strip", &TfrmAltitude::hsbWidth, &TfrmAltitude::edtWidth, 400, 400, "  40.0"},
      {"width beyond Max", &TfrmAltitude::hsbWidth, &TfrmAltitude::edtWidth, 401, 400, "  40.0"},
      {"width below Min", &TfrmAltitude::hsbWidth, &TfrmAltitude::edtWidth, 69, 70, "   7.0"},
      {"width moved away and back", &TfrmAltitude::hsbWidth, &TfrmAltitude::edtWidth, 100, 100,
       "  10.0"},
      {"shortest strip", &TfrmAltitude::vsbLength, &TfrmAltitude::edtLength, 700, 700, "  70.0"},
      {"longest strip", &TfrmAltitude::vsbLength, &TfrmAltitude::edtLength, 2400, 2400, " 240.0"},
      {"length beyond Max", &TfrmAltitude::vsbLength, &TfrmAltitude::edtLength, 2401, 2400,
       " 240.0"},
      {"length moved away and back", &TfrmAltitude::vsbLength, &TfrmAltitude::edtLength, 1710, 1710,
       " 171.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession session;
    // The bar is looked up after the session starts. Its middle is 235 for the width and 1550 for
    // the length, positions that no row uses.
    TScrollBar* bar = frmAltitude->*c.bar;
    // Moved off its start first, so that every row sees a real change.
    bar->SetPosition((bar->Min() + bar->Max()) / 2);
    bar->SetPosition(c.position);
    // A position outside the limits is moved to the nearest one: 401 becomes 400 and 69 becomes
    // 70.
    EXPECT_EQ(bar->Position(), c.kept);
    // The text shows the kept position in tenths, filled with blanks on the left to six
    // characters: 70 gives three blanks and "7.0".
    EXPECT_EQ((frmAltitude->*c.edit)->Text(), c.text);
  }
}

}  // namespace
