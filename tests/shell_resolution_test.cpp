// The resolution pair of the tool windows: its texts and its copying on the way back to the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellWindows.h"
#include "TestSession.h"

namespace {

// Moves the resolution bars of the tool windows and checks the texts they write and how positions
// reach the other windows through the main menu button. Positions count tenths, so 3607 reads as
// 360.7. The design texts lack the leading blank that a handler writes, so "360.7" against "
// 360.7" tells whether a handler ever ran. Each test starts a TestSession before it touches the
// windows, and an EventLog attached after the set-up records only what the return to the menu
// causes.
TEST(ResolutionPanel, EachBarRewritesItsOwnTextInSixCharacters) {
  const struct {
    const char* name;
    int position;
    const char* text;
  } cases[] = {
      {"the minimum", 2000, " 200.0"},
      {"the maximum, no leading blank", 32000, "3200.0"},
      {"the first four-digit value", 10000, "1000.0"},
      {"one step below it", 9999, " 999.9"},
      {"back at the start position, now with its blank", 3607, " 360.7"},
  };
  for (const char* name : {"frmCalibrate", "frmAltitude", "frmAzimuth"}) {
    // A new session for each window brings back the design texts, which the checks on the other
    // windows compare with.
    TestSession session;
    const ToolWindow tool = Tool(name);
    // The order matters for the last case: 3607 is where the horizontal bar starts, so it counts
    // as a change only because 9999 came before it.
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.name);
      tool.hsbDotsPerInchHor->SetPosition(c.position);
      EXPECT_EQ(tool.edtDpiHor->Text(), c.text);
      tool.vsbDotsPerInchVer->SetPosition(c.position);
      EXPECT_EQ(tool.edtDpiVer->Text(), c.text);
      // The handlers of one window write only that window's texts.
      for (const ToolWindow& other : ToolWindows()) {
        // A stray write would show even with an unchanged value, because it would add the leading
        // blank.
        if (other.form != tool.form) {
          EXPECT_EQ(other.edtDpiHor->Text(), "360.7") << other.name;
          EXPECT_EQ(other.edtDpiVer->Text(), "361.5") << other.name;
        }
      }
    }
  }
}

TEST(ResolutionPanel, MainMenuCopiesBothVerticalsFirstThenBothHorizontals) {
  const struct {
    const char* left;
    const char* first;
    const char* second;
  } cases[] = {
      {"frmCalibrate", "frmAltitude", "frmAzimuth"},
      {"frmAltitude", "frmCalibrate", "frmAzimuth"},
      {"frmAzimuth", "frmCalibrate", "frmAltitude"},
  };
  // The receiving windows follow the fixed order Calibrate, Altitude, Azimuth, with the window
  // being left skipped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    TestSession session;
    frmMain->SetVisible(true);
    const ToolWindow left = Tool(c.left);
    left.opener->Click();
    left.hsbDotsPerInchHor->SetPosition(4000);
    left.vsbDotsPerInchVer->SetPosition(2345);
    // Attached after both bars were moved, so those two moves stay out of the expected lines.
    EventLog log;
    // The window being left is watched as well: a copy back onto itself would add a line.
    for (const ToolWindow& tool : ToolWindows()) {
      log.WatchResolution(tool);
    }
    left.mainMenu->Click();
    const std::string first = c.first;
    const std::string second = c.second;
    // Each line gives the bar, its position and the text as it then reads, so 2345 with ' 234.5'
    // shows the text already rewritten. Both windows have the full pair before any window is
    // hidden or shown.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               first + ".vsbDotsPerInchVer 2345 ' 234.5'",
                               second + ".vsbDotsPerInchVer 2345 ' 234.5'",
                               first + ".hsbDotsPerInchHor 4000 ' 400.0'",
                               second + ".hsbDotsPerInchHor 4000 ' 400.0'",
                               "hide " + std::string(c.left),
                               "show frmMain",
                           }));
    EXPECT_EQ(left.hsbDotsPerInchHor->Position(), 4000) << "the window left keeps its pair";
    EXPECT_EQ(left.vsbDotsPerInchVer->Position(), 2345);
  }
}

TEST(ResolutionPanel, LeavingWithoutMovingABarChangesNothingAndRunsNoHandler) {
  for (const char* name : {"frmCalibrate", "frmAltitude", "frmAzimuth"}) {
    SCOPED_TRACE(name);
    TestSession session;
    frmMain->SetVisible(true);
    const ToolWindow left = Tool(name);
    left.opener->Click();
    EventLog log;
    for (const ToolWindow& tool : ToolWindows()) {
      log.WatchResolution(tool);
    }
    left.mainMenu->Click();
    // The other windows already stand at the same positions, so copying is no change and adds no
    // bar lines.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"hide " + std::string(name), "show frmMain"}));
    for (const ToolWindow& tool : ToolWindows()) {
      EXPECT_EQ(tool.edtDpiHor->Text(), "360.7") << tool.name;
      EXPECT_EQ(tool.edtDpiVer->Text(), "361.5") << tool.name;
    }
  }
}

TEST(ResolutionPanel, OnlyTheBarThatMovedReachesTheOthers) {
  TestSession session;
  frmMain->SetVisible(true);
  frmMain->btnCalibrate->Click();
  frmCalibrate->hsbDotsPerInchHor->SetPosition(4000);
  EventLog log;
  for (const ToolWindow& tool : ToolWindows()) {
    log.WatchResolution(tool);
  }
  frmCalibrate->btnMainMenu1->Click();
  // Only horizontal lines appear: the vertical bars all still stand at 3615, so copying that
  // position changes nothing.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "frmAltitude.hsbDotsPerInchHor 4000 ' 400.0'",
                             "frmAzimuth.hsbDotsPerInchHor 4000 ' 400.0'",
                             "hide frmCalibrate",
                             "show frmMain",
                         }));
  for (const char* name : {"frmAltitude", "frmAzimuth"}) {
    const ToolWindow tool = Tool(name);
    EXPECT_EQ(tool.hsbDotsPerInchHor->Position(), 4000) << name;
    EXPECT_EQ(tool.vsbDotsPerInchVer->Position(), 3615) << name;
    // The missing leading blank is the proof: a handler run at 3615 would have left " 361.5".
    EXPECT_EQ(tool.edtDpiVer->Text(), "361.5") << name << ": its vertical text was not rewritten";
  }
}

TEST(ResolutionPanel, APairTravelsOnlyThroughMainMenuAndOnFromWindowToWindow) {
  TestSession session;
  frmMain->SetVisible(true);
  frmMain->btnAltitude->Click();
  frmAltitude->vsbDotsPerInchVer->SetPosition(3000);
  EXPECT_EQ(frmAzimuth->vsbDotsPerInchVer->Position(), 3615) << "not while the window is open";
  frmAltitude->btnMainMenu->Click();
  frmMain->btnAzimuth->Click();
  // Azimuth received 3000 while it was hidden, when Altitude was left, and opens with it.
  EXPECT_EQ(frmAzimuth->edtDpiVer->Text(), " 300.0");
  frmAzimuth->hsbDotsPerInchHor->SetPosition(32000);
  frmAzimuth->btnMainMenu->Click();
  frmMain->btnCalibrate->Click();
  EXPECT_EQ(frmCalibrate->edtDpiHor->Text(), "3200.0");
  // The vertical value set in Altitude must survive the later return from Azimuth, which brought
  // the new horizontal one.
  EXPECT_EQ(frmCalibrate->edtDpiVer->Text(), " 300.0");
}

}  // namespace
