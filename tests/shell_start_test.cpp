// Program start, the menu's switching between the windows, and the end of the program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application.h"
#include "ProgramWindows.h"
#include "ShellWindows.h"
#include "TabSequence.h"
#include "TestSession.h"
#include "UiTestingHooks.h"
#include "qt/ControlWidget.h"

namespace {

// Runs the program's message loop with steps queued in it, as the user would act once the
// menu is up; the steps must end the program.
void RunWith(std::function<void()> steps) {
  // Queued before Run is entered, because Run does not return until the program ends. Steps that
  // neither terminate the program nor close it would leave the test waiting here for ever.
  testing_hooks::QueueCall(std::move(steps));
  Application->Run();
}

TEST(Start, OnlyTheMainWindowIsShownAndTheToolWindowsHoldTheirDesignValues) {
  TestSession session;
  std::map<std::string, bool> shown;
  // Visibility is read inside the loop, once the start has taken effect, but compared after it.
  // Keeping the states by form name lets a single comparison show which window differs.
  RunWith([&shown] {
    // The four pointers have different form classes, and a braced list in a range-for needs one
    // element type, hence the casts to the common base.
    for (TForm* form : {static_cast<TForm*>(frmMain), static_cast<TForm*>(frmCalibrate),
                        static_cast<TForm*>(frmAltitude), static_cast<TForm*>(frmAzimuth)}) {
      shown[form->Name()] = form->Visible();
    }
    Application->Terminate();
  });
  EXPECT_EQ(shown, (std::map<std::string, bool>{{"frmMain", true},
                                                {"frmCalibrate", false},
                                                {"frmAltitude", false},
                                                {"frmAzimuth", false}}));
  EXPECT_EQ(Application->MainForm(), frmMain);

  for (const ToolWindow& tool : ToolWindows()) {
    SCOPED_TRACE(tool.name);
    EXPECT_EQ(tool.hsbDotsPerInchHor->Min(), 2000);
    EXPECT_EQ(tool.hsbDotsPerInchHor->Max(), 32000);
    // The bars count in tenths of what the edits show: position 3607 goes with the text "360.7"
    // below, and 3615 with "361.5".
    EXPECT_EQ(tool.hsbDotsPerInchHor->Position(), 3607);
    EXPECT_EQ(tool.vsbDotsPerInchVer->Min(), 2000);
    EXPECT_EQ(tool.vsbDotsPerInchVer->Max(), 32000);
    EXPECT_EQ(tool.vsbDotsPerInchVer->Position(), 3615);
    // The design texts, not yet rewritten by a change handler: no leading blank.
    EXPECT_EQ(tool.edtDpiHor->Text(), "360.7");
    EXPECT_EQ(tool.edtDpiVer->Text(), "361.5");
    EXPECT_EQ(tool.hsbDotsPerInchHor->Kind(), sbHorizontal);
    EXPECT_EQ(tool.vsbDotsPerInchVer->Kind(), sbVertical);
  }
  // Width and length use the same tenths: 100 stands beside "10.0" and 1710 beside "171.0".
  EXPECT_EQ(frmAltitude->hsbWidth->Position(), 100);
  EXPECT_EQ(frmAltitude->edtWidth->Text(), "10.0");
  EXPECT_EQ(frmAltitude->vsbLength->Position(), 1710);
  EXPECT_EQ(frmAltitude->edtLength->Text(), "171.0");
  // RadioButton3 and RadioButton4 can both be checked in one window because they belong to
  // separate groups; buttons exclude each other only within their own panel.
  EXPECT_TRUE(frmAltitude->RadioButton3->Checked());
  EXPECT_TRUE(frmAltitude->RadioButton2->Visible());
  EXPECT_TRUE(frmAltitude->RadioButton4->Checked());
  EXPECT_TRUE(frmAzimuth->RadioButton3->Checked());
  EXPECT_TRUE(frmAzimuth->RadioButton2->Visible());
  EXPECT_TRUE(frmMain->PrintDialog->Collate());
}

// The program's own start: the main window first, the tool windows once it has been painted or
// the user has pressed a key, whichever is first, so that no key or click finds them missing.
TEST(Start, TheToolWindowsAreThereBeforeTheFirstKeyReachesTheMainWindow) {
  TestSession session;
  // The session has already made all the windows. They are destroyed so that the start can be
  // replayed in its two stages, with only the main window there at first.
  DestroyProgramWindows();
  CreateMainWindow();
  bool madeAfterTheKey = false;
  int made = 0;
  testing_hooks::QueueCall([&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the check on the next line sees what the
    // key press alone has caused. Had the tool windows waited for painting, frmCalibrate would
    // still be null there.
    QCoreApplication::sendEvent(WidgetOf(*frmMain), &press);
    madeAfterTheKey = frmCalibrate != nullptr;
    // Gives the painting its chance to trigger the creation a second time; the count of calls must
    // stay at 1.
    Application->ProcessMessages();  // the main window exposed and painted
    Application->Terminate();
  });
  // Run is handed the creation of the tool windows as a callback and decides when to call it. The
  // counter shows that the key and the painting together lead to one call.
  Application->Run([&made] {
    ++made;
    CreateToolWindows();
  });
  EXPECT_TRUE(madeAfterTheKey);
  EXPECT_EQ(made, 1) << "made twice";
  for (TForm* tool : {static_cast<TForm*>(frmCalibrate), static_cast<TForm*>(frmAltitude),
                      static_cast<TForm*>(frmAzimuth)}) {
    // An ASSERT, not an EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->Visible()) << tool->Name();
  }
}

TEST(Start, ASecondRunStartsAgainFromTheDesignValues) {
  {
    // The first session lives in its own block, so it has ended before the second one starts. It
    // leaves changed bars, changed radio buttons and an open altitude window, which gives the
    // second session something it could wrongly inherit.
    TestSession first;
    frmCalibrate->hsbDotsPerInchHor->SetPosition(4000);
    frmAltitude->vsbLength->SetPosition(900);
    frmAltitude->RadioButton5->SetChecked(true);
    frmAzimuth->RadioButton1->SetChecked(true);
    frmMain->btnAltitude->Click();
  }
  TestSession second;
  EXPECT_EQ(frmCalibrate->hsbDotsPerInchHor->Position(), 3607);
  EXPECT_EQ(frmCalibrate->edtDpiHor->Text(), "360.7");
  EXPECT_EQ(frmAltitude->edtLength->Text(), "171.0");
  EXPECT_TRUE(frmAltitude->RadioButton4->Checked());
  EXPECT_TRUE(frmAzimuth->RadioButton3->Checked());
  EXPECT_FALSE(frmAltitude->Visible());
}

TEST(MainMenu, EachButtonHidesTheMenuFirstAndEachReturnShowsItAgain) {
  TestSession session;
  // Shown before the log exists, so this change is not among the recorded lines.
  frmMain->SetVisible(true);
  EventLog log;  // also fails the test if two windows are ever visible at once
  for (const ToolWindow& tool : ToolWindows()) {
    SCOPED_TRACE(tool.name);
    // One log serves the whole loop. Clearing it leaves just the four lines of this window's round
    // trip to compare.
    log.Clear();
    tool.opener->Click();
    EXPECT_TRUE(tool.form->Visible());
    tool.mainMenu->Click();
    const std::string name = tool.name;
    // The order is the point of the test: the window being left is hidden before the next one is
    // shown, in both directions. Showing first would put two windows on screen for a moment.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"hide frmMain", "show " + name, "hide " + name,
                                                     "show frmMain"}));
  }
}

TEST(MainMenu, AToolWindowClosedByTheWindowSystemGoesBackAsItsMainMenuButton) {
  TestSession session;
  frmMain->SetVisible(true);
  for (const ToolWindow& tool : ToolWindows()) {
    SCOPED_TRACE(tool.name);
    tool.opener->Click();
    // Each round moves on from the pair that the round before handed over: 3607 becomes 3617 in
    // the first window, and the next one, having received 3617, goes to 3627. The expected value
    // is therefore new every time and cannot be left over from an earlier round.
    tool.hsbDotsPerInchHor->SetPosition(tool.hsbDotsPerInchHor->Position() + 10);
    const int moved = tool.hsbDotsPerInchHor->Position();
    // Made after the window was opened, so it holds only what the close request does: the same
    // last two lines as a click on the main menu button gives in the test above.
    EventLog log;
    tool.form->RequestClose();
    const std::string name = tool.name;
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"hide " + name, "show frmMain"}));
    for (const ToolWindow& other : ToolWindows()) {
      EXPECT_EQ(other.hsbDotsPerInchHor->Position(), moved) << other.name << " got the pair";
    }
  }
}

TEST(MainMenu, ExitAndClosingTheMainWindowEndTheProgramWithZero) {
  // The lambdas read the global frmMain when they run, not when the table is built, so each one
  // acts on the window of the session made for its own case.
  const struct {
    const char* name;
    std::function<void()> end;
  } cases[] = {
      {"Exit", [] { frmMain->btnExit->Click(); }},
      {"the main window closed by the window system", [] { frmMain->RequestClose(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each case, because the case before has terminated the program.
    TestSession session;
    RunWith([&c] { c.end(); });  // returns only once the loop has ended
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Application->ExitCode(), 0);
  }
}

TEST(MainMenu, ExitFromAToolWindowsRoundTripStillEndsWithZero) {
  TestSession session;
  std::vector<std::string> seen;
  // Each step queues the next from inside itself, so the loop gets a turn between a click and the
  // look at its result. The steps are nested rather than queued side by side, which fixes their
  // order.
  RunWith([&seen] {
    frmMain->btnAzimuth->Click();
    testing_hooks::QueueCall([&seen] {
      seen.push_back(frmAzimuth->Visible() ? "azimuth shown" : "azimuth hidden");
      frmAzimuth->btnMainMenu->Click();
      testing_hooks::QueueCall([&seen] {
        seen.push_back(frmMain->Visible() ? "menu shown" : "menu hidden");
        frmMain->btnExit->Click();
      });
    });
  });
  // Shows that both inner steps really ran, in this order, before the exit code is judged.
  EXPECT_EQ(seen, (std::vector<std::string>{"azimuth shown", "menu shown"}));
  EXPECT_EQ(Application->ExitCode(), 0);
}

TEST(ToolWindows, KeepTheirOptionsAcrossLeavingAndOpeningAgain) {
  TestSession session;
  frmMain->SetVisible(true);
  frmMain->btnAltitude->Click();
  frmAltitude->hsbWidth->SetPosition(250);
  frmAltitude->vsbLength->SetPosition(900);
  // Goes with the check below that RadioButton2 is hidden: choosing RadioButton1 takes it off the
  // window, and that too must survive leaving and returning.
  frmAltitude->RadioButton1->SetChecked(true);
  frmAltitude->RadioButton5->SetChecked(true);
  frmAltitude->btnMainMenu->Click();
  // The other two windows are visited in between, so that the altitude window's options must
  // outlast their round trips as well as its own.
  frmMain->btnAzimuth->Click();
  frmAzimuth->RadioButton2->SetChecked(true);
  frmAzimuth->btnMainMenu->Click();
  frmMain->btnCalibrate->Click();
  frmCalibrate->btnMainMenu1->Click();

  frmMain->btnAltitude->Click();
  EXPECT_EQ(frmAltitude->hsbWidth->Position(), 250);
  // The leading blanks tell a text written by the change handler from a design text. Position 250
  // gives "  25.0", filled up to six characters, whereas the design text is a bare "10.0".
  EXPECT_EQ(frmAltitude->edtWidth->Text(), "  25.0");
  EXPECT_EQ(frmAltitude->vsbLength->Position(), 900);
  EXPECT_EQ(frmAltitude->edtLength->Text(), "  90.0");
  EXPECT_TRUE(frmAltitude->RadioButton1->Checked());
  EXPECT_FALSE(frmAltitude->RadioButton2->Visible());
  EXPECT_TRUE(frmAltitude->RadioButton5->Checked());
  EXPECT_FALSE(frmAltitude->RadioButton4->Checked());
  frmAltitude->btnMainMenu->Click();
  frmMain->btnAzimuth->Click();
  EXPECT_TRUE(frmAzimuth->RadioButton2->Checked());
  EXPECT_FALSE(frmAzimuth->RadioButton3->Checked());
}

void CollectHints(const TWinControl& container, std::map<std::string, std::string>& hints) {
  // Walks the tree below the container, going into those children that are containers themselves;
  // for others the cast gives null. The container's own hint is not collected, which is why the
  // test asks the form separately. Results are keyed by name, so of two controls with the same
  // name the later one would win.
  for (const auto& child : container.Children()) {
    if (child->ShowHint()) {
      hints[child->Name()] = child->Hint();
    }
    if (auto* inner = dynamic_cast<const TWinControl*>(child.get())) {
      CollectHints(*inner, hints);
    }
  }
}

TEST(ToolWindows, HintsOnlyOnTheControlsThatHaveThem) {
  TestSession session;
  const std::map<std::string, std::string> resolution = {
      {"hsbDotsPerInchHor", "Move slider to match printer's horizontal resolution"},
      {"vsbDotsPerInchVer", "Move slider to match printer's vertical resolution"},
  };
  const std::map<std::string, std::string> thickness = {
      {"RadioButton1", "Print all lines thin"},
      {"RadioButton2", "Print all lines thick"},
      {"RadioButton3", "Most lines thin, but thicker lines every 5 and 10 degrees"},
  };
  // Takes the base map by value, so the shared tables stay as they are and calls can be nested.
  // The altitude window's map comes to 2 + 3 + 6 = 11 hints.
  auto with = [](std::map<std::string, std::string> base,
                 const std::map<std::string, std::string>& more) {
    base.insert(more.begin(), more.end());
    return base;
  };
  const struct {
    TForm* form;
    std::map<std::string, std::string> hints;
  } cases[] = {
      {frmMain,
       {{"btnCalibrate", "Determine horizontal and vertical dots-per-inch of printer"},
        {"btnAltitude", "Print a 0-90 degree altitude scale"},
        {"btnAzimuth", "Print a large 90 degree protractor"},
        {"btnExit", "Exit from the program"}}},
      {frmCalibrate, with(resolution, {{"btnTestPrint", "Print a square to check dpi of printer"},
                                       {"btnMainMenu1", "Return to main menu"}})},
      {frmAltitude, with(with(resolution, thickness),
                         {{"hsbWidth", "Move slider to set the width of the strip"},
                          {"vsbLength", "Move the slider to set the length of the strip"},
                          {"RadioButton4", "Add degree numbers"},
                          {"RadioButton5", "Omit degree numbers"},
                          {"btnPrint", "Print altitude strips"},
                          {"btnMainMenu", "Return to main menu"}})},
      {frmAzimuth, with(with(resolution, thickness), {{"btnPrint", "Print a 90 degree protractor"},
                                                      {"btnMainMenu", "Return to main menu"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form->Name());
    std::map<std::string, std::string> hints;
    CollectHints(*c.form, hints);
    // Comparing whole maps catches a missing hint, a wrong text and a hint on a control that
    // should have none.
    EXPECT_EQ(hints, c.hints);
    EXPECT_FALSE(c.form->ShowHint());
  }
}

TEST(ToolWindows, TabGoesPrintMainMenuResolutionPanelThenTheOptions) {
  TestSession session;
  const std::vector<std::string> resolution = {"vsbDotsPerInchVer", "hsbDotsPerInchHor"};
  // The radio buttons named here are the ones checked by design, since the test changes nothing
  // before asking for the order.
  const struct {
    TForm* form;
    std::vector<std::string> sequence;
  } cases[] = {
      {frmMain, {"btnCalibrate", "btnAltitude", "btnAzimuth", "btnExit"}},
      {frmCalibrate, {"btnTestPrint", "btnMainMenu1", "vsbDotsPerInchVer", "hsbDotsPerInchHor"}},
      // A panel of radio buttons is one stop, at its checked one.
      {frmAltitude,
       {"btnPrint", "btnMainMenu", "vsbDotsPerInchVer", "hsbDotsPerInchHor", "hsbWidth",
        "vsbLength", "RadioButton3", "RadioButton4"}},
      {frmAzimuth,
       {"btnPrint", "btnMainMenu", "vsbDotsPerInchVer", "hsbDotsPerInchHor", "RadioButton3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form->Name());
    std::vector<std::string> sequence;
    for (TControl* control : TabSequence(*c.form)) {
      sequence.push_back(control->Name());
    }
    EXPECT_EQ(sequence, c.sequence) << "the disabled edits are never visited";
  }
}

TEST(ToolWindows, TitleBarsHaveNoCloseBoxTheMenuHasOne) {
  TestSession session;
  // The two masks differ in biSystemMenu alone, the flag that brings the close box. A tool window
  // can still be asked to close by the window system, as tested above.
  EXPECT_EQ(frmMain->BorderIcons(), unsigned(biSystemMenu | biMinimize | biMaximize));
  for (const ToolWindow& tool : ToolWindows()) {
    EXPECT_EQ(tool.form->BorderIcons(), unsigned(biMinimize | biMaximize)) << tool.name;
  }
}

}  // namespace
