// The platform's windows and message loop: frames, pictures, closing, and the end of the loop.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "Application.h"
#include "Forms.h"
#include "TestSession.h"
#include "UiTestingHooks.h"
#include "qt/ControlWidget.h"

namespace {

// Exercises forms and the message loop: title bar flags, frame geometry, icons, visibility
// notifications and the ways a run can end. The plain Form tests build their forms on the stack
// once the platform is started. The RunningApplication tests share a fixture that has Application
// create two forms, and they queue their steps before calling Run, since Run holds the test until
// the loop ends. The two form classes give CreateForm distinct types to put in the fixture's
// pointers.
class TFirstForm : public TForm {
 public:
  TFirstForm() : TForm("frmFirst") {}
};

class TSecondForm : public TForm {
 public:
  TSecondForm() : TForm("frmSecond") {}
};

TEST(Form, BorderIconsDecideTheTitleBarButtons) {
  TestSession::StartPlatform();
  const struct {
    const char* name;
    unsigned icons;
    bool minimize;
    bool maximize;
  } cases[] = {
      {"a tool window: minimize and maximize only", biMinimize | biMaximize, true, true},
      {"minimize only", biMinimize, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form("frmTest");
    form.SetBorderIcons(c.icons);
    // The form has to be shown before its flags are read: windowHandle() is null until Qt has
    // created the native window.
    form.SetVisible(true);
    // What the window system is asked for: no close box, no system menu.
    const Qt::WindowFlags flags = WidgetOf(form)->windowHandle()->flags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximize);
    EXPECT_EQ(form.BorderIcons(), c.icons);
    form.SetVisible(false);
  }
  TForm main("frmMain");
  main.SetVisible(true);
  EXPECT_FALSE(WidgetOf(main)->windowHandle()->flags() & Qt::CustomizeWindowHint)
      << "the main window keeps the window system's full title bar";
  EXPECT_EQ(main.BorderIcons(), unsigned(biSystemMenu | biMinimize | biMaximize));
}

TEST(Form, OuterBoundsPlaceTheFrameAndLeaveTheClassicClientArea) {
  TestSession::StartPlatform();
  TForm form("frmMain");
  // Left, top, width and height of the whole window, frame included. Inside it remain 435 - 2 * 4
  // = 427 across and 176 - 2 * 4 - 19 = 149 down.
  form.SetFormBounds(34, 110, 435, 176);
  EXPECT_EQ(WidgetOf(form)->pos(), QPoint(34, 110));
  // A sizeable frame of 4 pixels a side and a caption of 19 around the client area.
  EXPECT_EQ(form.ClientWidth(), 427);
  EXPECT_EQ(form.ClientHeight(), 149);
  form.SetCaption("Help with setting circles - Main Menu");
  EXPECT_EQ(form.Caption(), "Help with setting circles - Main Menu");
  EXPECT_EQ(WidgetOf(form)->windowTitle(), QStringLiteral("Help with setting circles - Main Menu"));
}

TEST(Form, IconsComeFromTheProgramsPictures) {
  TestSession::StartPlatform();
  TForm main("frmMain");
  main.SetIcon("MAINICON");
  TForm altitude("frmAltitude");
  altitude.SetIcon("ALTICON");
  // Both icons are rendered at 32 x 32 and later brought to one pixel format, so the comparison
  // depends on the pixels and not on how each picture is stored.
  const QImage program = WidgetOf(main)->windowIcon().pixmap(32, 32).toImage();
  const QImage own = WidgetOf(altitude)->windowIcon().pixmap(32, 32).toImage();
  ASSERT_FALSE(program.isNull());
  ASSERT_FALSE(own.isNull());
  EXPECT_EQ(program.size(), QSize(32, 32));
  EXPECT_EQ(own.size(), QSize(32, 32));
  EXPECT_NE(program.convertToFormat(QImage::Format_ARGB32),
            own.convertToFormat(QImage::Format_ARGB32))
      << "the altitude window has a picture of its own";
}

TEST(Form, VisibilityObserverSeesEveryRealShowAndHideInOrder) {
  TestSession::StartPlatform();
  TForm first("frmFirst");
  TForm second("frmSecond");
  std::vector<std::string> seen;
  testing_hooks::SetVisibilityObserver([&seen](TForm* form, bool visible) {
    seen.push_back((visible ? "show " : "hide ") + form->Name());
  });
  first.SetVisible(true);
  // Showing a form already shown, or hiding one already hidden, must report nothing: the six calls
  // here leave four entries.
  first.SetVisible(true);
  first.SetVisible(false);
  second.SetVisible(true);
  second.SetVisible(false);
  second.SetVisible(false);
  // The observer holds a reference to the local vector, so it is replaced by an empty one before
  // the test returns; a later show or hide would otherwise write to a dead object.
  testing_hooks::SetVisibilityObserver({});
  EXPECT_EQ(seen, (std::vector<std::string>{"show frmFirst", "hide frmFirst", "show frmSecond",
                                            "hide frmSecond"}));
}

// The two forms of a running application, the first its main window.
class RunningApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSession::StartPlatform();
    Application->Initialize();
    Application->CreateForm(first_);
    Application->CreateForm(second_);
  }
  void TearDown() override { Application->DestroyForms(); }

  // Runs the message loop with steps queued in it; false if it had to be stopped from outside.
  bool RunWith(std::function<void()> steps) {
    bool timedOut = false;
    // If the steps fail to end the loop, the guard fires after 5000 ms, marks the run as timed out
    // and leaves the loop with 99, so the test fails instead of hanging. It is declared after the
    // flag it writes to and is therefore destroyed first.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
      timedOut = true;
      QCoreApplication::exit(99);
    });
    guard.start(5000);
    // Queued ahead of Run, so the steps are waiting when the loop starts and execute inside it.
    testing_hooks::QueueCall(std::move(steps));
    Application->Run();
    return !timedOut;
  }

  TFirstForm* first_ = nullptr;
  TSecondForm* second_ = nullptr;
};

TEST_F(RunningApplication, RunShowsTheMainWindowAloneAndTerminateEndsItWithZero) {
  // Both flags start at the value that would fail the checks below, so steps that did not run
  // cannot pass for a good result.
  bool mainShown = false;
  bool secondShown = true;
  ASSERT_TRUE(RunWith([&] {
    mainShown = WidgetOf(*first_)->isVisible();
    secondShown = WidgetOf(*second_)->isVisible();
    Application->Terminate();
  }));
  EXPECT_TRUE(mainShown);
  EXPECT_FALSE(secondShown);
  EXPECT_EQ(Application->ExitCode(), 0);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(RunningApplication, ClosingTheMainWindowThroughTheWindowSystemEndsItWithZero) {
  // Nothing here calls Terminate: the close of the main window must end the loop by itself, or the
  // guard stops it and RunWith returns false.
  ASSERT_TRUE(RunWith([&] { WidgetOf(*first_)->windowHandle()->close(); }));
  EXPECT_EQ(Application->ExitCode(), 0);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(RunningApplication, ClosingAnotherWindowRunsItsOnCloseAndTheLoopGoesOn) {
  std::vector<std::string> steps;
  second_->OnClose = [&steps](TObject*) { steps.push_back("OnClose"); };
  ASSERT_TRUE(RunWith([&] {
    // With the main window hidden, the second form is the only one shown, so this also checks that
    // the loop survives the closing of its last visible window.
    first_->SetVisible(false);
    second_->SetVisible(true);
    WidgetOf(*second_)->windowHandle()->close();
    // Queued rather than done here, so the state is read in a later turn of the loop, once the
    // close has been dealt with.
    testing_hooks::QueueCall([&] {
      steps.push_back(Application->Terminated() ? "ended" : "still running");
      steps.push_back(WidgetOf(*second_)->isVisible() ? "still shown" : "hidden");
      Application->Terminate();
    });
  }));
  EXPECT_EQ(steps, (std::vector<std::string>{"OnClose", "still running", "still shown"}))
      << "its handler decides; the window system does not hide it";
}

TEST_F(RunningApplication, ClosingAnotherWindowWithoutOnCloseOnlyHidesIt) {
  bool terminated = true;
  bool shown = true;
  ASSERT_TRUE(RunWith([&] {
    second_->SetVisible(true);
    WidgetOf(*second_)->windowHandle()->close();
    testing_hooks::QueueCall([&] {
      terminated = Application->Terminated();
      shown = second_->Visible();
      Application->Terminate();
    });
  }));
  EXPECT_FALSE(terminated);
  EXPECT_FALSE(shown);
}

TEST_F(RunningApplication, TerminateBeforeRunEndsRunAtOnce) {
  Application->Terminate();
  // Called directly, without the guard timer of RunWith: were the earlier Terminate forgotten,
  // this call would not come back.
  Application->Run();
  EXPECT_EQ(Application->ExitCode(), 0);
  EXPECT_FALSE(first_->Visible());
}

}  // namespace
