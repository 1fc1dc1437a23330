// The four windows from the keyboard: the scroll bars' keys, Enter and Space on the buttons, and
// mnemonics pressed faster than their clicks follow.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>
#include <utility>
#include <vector>

#include "ActiveWindow.h"
#include "Application.h"
#include "ShellWindows.h"
#include "TenthsToText.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

std::vector<TForm*> FourWindows() {
  return {frmMain, frmCalibrate, frmAltitude, frmAzimuth};
}

std::vector<std::string> ShownWindows() {
  std::vector<std::string> shown;
  for (TForm* form : FourWindows()) {
    if (form->Visible()) {
      shown.push_back(form->Name());
    }
  }
  return shown;
}

// Shows the window as the active one, the others hidden, so that keys reach it as on screen.
void ShowAlone(TForm* form) {
  for (TForm* other : FourWindows()) {
    if (other != form) {
      other->SetVisible(false);
    }
  }
  form->SetVisible(true);
  ASSERT_TRUE(MakeActive(WidgetOf(*form)));
}

// A key pressed on the keyboard: it goes to the window that has the keyboard focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWindow* window = QGuiApplication::focusWindow();
  ASSERT_NE(window, nullptr) << "no window has the keyboard focus";
  QTest::keyClick(window, key, modifiers);
}

// A click queued for the control, handled with the events that come before it.
void PostClick(QWidget* widget, QPointF at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
  }
}

struct Bar {
  const char* name;
  TForm* (*window)();
  TScrollBar* (*bar)();
  TEdit* (*edit)();
};

const Bar kBars[] = {
    {"resolution, horizontal", []() -> TForm* { return frmCalibrate; },
     [] { return frmCalibrate->hsbDotsPerInchHor; }, [] { return frmCalibrate->edtDpiHor; }},
    {"resolution, vertical", []() -> TForm* { return frmAzimuth; },
     [] { return frmAzimuth->vsbDotsPerInchVer; }, [] { return frmAzimuth->edtDpiVer; }},
    {"strip width, horizontal", []() -> TForm* { return frmAltitude; },
     [] { return frmAltitude->hsbWidth; }, [] { return frmAltitude->edtWidth; }},
    {"strip length, vertical", []() -> TForm* { return frmAltitude; },
     [] { return frmAltitude->vsbLength; }, [] { return frmAltitude->edtLength; }},
};

enum From { kDesign, kMin, kMax };
enum To { kOneUp, kOneDown, kToMax, kToMin, kUnchanged };

TEST(Keyboard, ScrollBarKeysMoveThePositionTheWayTheBarIsDrawn) {
  const struct {
    const char* name;
    Qt::Key key;
    From from;
    To to;
  } cases[] = {
      {"Right raises", Qt::Key_Right, kDesign, kOneUp},
      {"Left lowers", Qt::Key_Left, kDesign, kOneDown},
      {"Down raises", Qt::Key_Down, kDesign, kOneUp},
      {"Up lowers", Qt::Key_Up, kDesign, kOneDown},
      {"PageDown raises by the page step", Qt::Key_PageDown, kDesign, kOneUp},
      {"PageUp lowers by the page step", Qt::Key_PageUp, kDesign, kOneDown},
      {"End goes to the maximum", Qt::Key_End, kDesign, kToMax},
      {"Home goes to the minimum", Qt::Key_Home, kDesign, kToMin},
      {"Right at the maximum", Qt::Key_Right, kMax, kUnchanged},
      {"Down at the maximum", Qt::Key_Down, kMax, kUnchanged},
      {"PageDown at the maximum", Qt::Key_PageDown, kMax, kUnchanged},
      {"End at the maximum", Qt::Key_End, kMax, kUnchanged},
      {"Left at the minimum", Qt::Key_Left, kMin, kUnchanged},
      {"Up at the minimum", Qt::Key_Up, kMin, kUnchanged},
      {"PageUp at the minimum", Qt::Key_PageUp, kMin, kUnchanged},
      {"Home at the minimum", Qt::Key_Home, kMin, kUnchanged},
      {"Left from the maximum", Qt::Key_Left, kMax, kOneDown},
      {"Right from the minimum", Qt::Key_Right, kMin, kOneUp},
  };
  TestSession session;
  EventLog log;
  for (const Bar& b : kBars) {
    log.Watch(b.window()->Name(), b.bar(), b.edit());
  }
  for (const Bar& b : kBars) {
    TScrollBar* bar = b.bar();
    const int design = bar->Position();
    ShowAlone(b.window());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(b.name) + ": " + c.name);
      const int start = c.from == kMin ? bar->Min() : c.from == kMax ? bar->Max() : design;
      bar->SetPosition(start);
      WidgetOf(*bar)->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(WidgetOf(*bar)->hasFocus());
      log.Clear();
      PressKey(c.key);
      const int expected = c.to == kOneUp     ? start + 1
                           : c.to == kOneDown ? start - 1
                           : c.to == kToMax   ? bar->Max()
                           : c.to == kToMin   ? bar->Min()
                                              : start;
      EXPECT_EQ(bar->Position(), expected);
      std::vector<std::string> runs;
      if (expected != start) {
        runs.push_back(b.window()->Name() + "." + bar->Name() + " " + std::to_string(expected) +
                       " '" + TenthsToText(expected) + "'");
      }
      EXPECT_EQ(log.Lines(), runs) << "OnChange once for a change, never without one";
    }
    bar->SetPosition(design);
  }
}

TEST(Keyboard, ScrollBarKeysWithCtrlOrAltLeaveThePosition) {
  TestSession session;
  ShowAlone(frmCalibrate);
  TScrollBar* bar = frmCalibrate->hsbDotsPerInchHor;
  WidgetOf(*bar)->setFocus(Qt::TabFocusReason);
  for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
      SCOPED_TRACE(QKeySequence(key | modifier).toString().toStdString());
      PressKey(key, modifier);
      EXPECT_EQ(bar->Position(), 3607);
    }
  }
}

// Every kind of button the windows have, each focused and pressed by Enter and by Space.
TEST(Keyboard, EnterAndSpaceClickTheFocusedButtonOnce) {
  struct Outcome {
    std::vector<std::string> shown;
    int dialogRuns;
    bool terminated;
  };
  const struct {
    const char* name;
    TForm* (*window)();
    TButton* (*button)();
    Outcome outcome;
  } buttons[] = {
      {"a menu button",
       []() -> TForm* { return frmMain; },
       [] { return frmMain->btnAzimuth; },
       {{"frmAzimuth"}, 0, false}},
      {"Exit",
       []() -> TForm* { return frmMain; },
       [] { return frmMain->btnExit; },
       {{"frmMain"}, 0, true}},
      {"a print button",
       []() -> TForm* { return frmAltitude; },
       [] { return frmAltitude->btnPrint; },
       {{"frmAltitude"}, 1, false}},
      {"a \"Main Menu\" button",
       []() -> TForm* { return frmCalibrate; },
       [] { return frmCalibrate->btnMainMenu1; },
       {{"frmMain"}, 0, false}},
  };
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier},
      {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
      {"Space", Qt::Key_Space, Qt::NoModifier},
  };
  for (const auto& b : buttons) {
    for (const auto& k : keys) {
      SCOPED_TRACE(std::string(b.name) + ", " + k.name);
      TestSession session;
      ShowAlone(b.window());
      TButton* button = b.button();
      int clicks = 0;
      TNotifyEvent handler = button->OnClick;
      button->OnClick = [&clicks, handler](TObject* sender) {
        ++clicks;
        handler(sender);
      };
      WidgetOf(*button)->setFocus(Qt::TabFocusReason);
      PressKey(k.key, k.modifiers);
      EXPECT_EQ(clicks, 1);
      EXPECT_EQ(ShownWindows(), b.outcome.shown);
      EXPECT_EQ(session.DialogRuns(), b.outcome.dialogRuns);
      EXPECT_EQ(Application->Terminated(), b.outcome.terminated);
    }
  }
}

// Mnemonics typed faster than their clicks follow (a mnemonic presses its button visibly and
// clicks it a moment later): the first one wins, and no two windows are ever shown. The later
// letters are no mnemonics of the window that the first one opens, so the outcome is the same
// whether they reach that window or the one it replaced.
TEST(Keyboard, MnemonicBurstsOpenOneWindowWhateverTheDelay) {
  const struct {
    const char* name;
    TForm* (*from)();
    std::vector<Qt::Key> letters;
    const char* shown;
  } bursts[] = {
      {"Alt+C, Alt+A", []() -> TForm* { return frmMain; }, {Qt::Key_C, Qt::Key_A}, "frmCalibrate"},
      {"Alt+A, Alt+Z", []() -> TForm* { return frmMain; }, {Qt::Key_A, Qt::Key_Z}, "frmAltitude"},
      {"Alt+Z, Alt+C, Alt+A",
       []() -> TForm* { return frmMain; },
       {Qt::Key_Z, Qt::Key_C, Qt::Key_A},
       "frmAzimuth"},
      {"Alt+C, Alt+X: no exit",
       []() -> TForm* { return frmMain; },
       {Qt::Key_C, Qt::Key_X},
       "frmCalibrate"},
      {"Alt+M, Alt+P: no print",
       []() -> TForm* { return frmAltitude; },
       {Qt::Key_M, Qt::Key_P},
       "frmMain"},
      {"Alt+M, Alt+T: no test print",
       []() -> TForm* { return frmCalibrate; },
       {Qt::Key_M, Qt::Key_T},
       "frmMain"},
  };
  for (const int delay : {10, 30, 60, 100}) {
    for (const auto& b : bursts) {
      SCOPED_TRACE(std::string(b.name) + ", " + std::to_string(delay) + " ms apart");
      TestSession session;
      session.AnswerDialog(1, true);
      EventLog log;  // fails as soon as two windows are shown
      ShowAlone(b.from());
      for (std::size_t i = 0; i < b.letters.size(); ++i) {
        if (i > 0) {
          QTest::qWait(delay);
        }
        PressKey(b.letters[i], Qt::AltModifier);
      }
      QTest::qWait(250);  // past the last mnemonic's click
      EXPECT_EQ(ShownWindows(), std::vector<std::string>{b.shown});
      EXPECT_EQ(session.DialogRuns(), 0);
      EXPECT_FALSE(Application->Terminated());
      EXPECT_TRUE(session.Recording().Lines().empty());
    }
  }
}

// A key typed right after a mnemonic is for what the mnemonic brought up, not for the bar that
// had the focus in the window it left.
TEST(Keyboard, AMnemonicTakesEffectBeforeTheNextKey) {
  const struct {
    const char* name;
    TForm* (*from)();
    TScrollBar* (*bar)();
  } cases[] = {
      {"Calibrate's horizontal resolution", []() -> TForm* { return frmCalibrate; },
       [] { return frmCalibrate->hsbDotsPerInchHor; }},
      {"Altitude's strip length", []() -> TForm* { return frmAltitude; },
       [] { return frmAltitude->vsbLength; }},
  };
  for (const auto& c : cases) {
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_End, "End"}, {Qt::Key_Home, "Home"}, {Qt::Key_Right, "Right"}};
    for (const auto& [key, keyName] : keys) {
      SCOPED_TRACE(std::string(c.name) + ", " + keyName);
      TestSession session;
      EventLog log;
      ShowAlone(c.from());
      TScrollBar* bar = c.bar();
      WidgetOf(*bar)->setFocus(Qt::OtherFocusReason);
      const int before = bar->Position();
      PressKey(Qt::Key_M, Qt::AltModifier);
      PressKey(key);
      QTest::qWait(250);  // past the click of a mnemonic that waits
      EXPECT_EQ(bar->Position(), before);
      EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmMain"});
    }
  }
}

// Clicks queued one after the other before any is handled, as from a fast double click.
TEST(Keyboard, QueuedClicksOnTheMenuOpenOneWindow) {
  TestSession session;
  EventLog log;
  ShowAlone(frmMain);
  for (TButton* button : {frmMain->btnCalibrate, frmMain->btnAltitude, frmMain->btnExit}) {
    QWidget* widget = WidgetOf(*button);
    PostClick(widget, QPointF(widget->width() / 2.0, widget->height() / 2.0));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmCalibrate"});
  EXPECT_FALSE(Application->Terminated());
}

// What the window system had queued for a window that has since been hidden: a key for its
// focused bar, a click on one of its radio buttons, a close.
TEST(Keyboard, InputQueuedForAHiddenWindowDoesNothing) {
  TestSession session;
  EventLog log;
  ShowAlone(frmAltitude);
  TScrollBar* bar = frmAltitude->hsbWidth;
  WidgetOf(*bar)->setFocus(Qt::TabFocusReason);
  QWidget* thin = WidgetOf(*frmAltitude->RadioButton1);
  QCoreApplication::postEvent(WidgetOf(*bar), new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
  PostClick(thin, QPointF(5, thin->height() / 2.0));
  QCoreApplication::postEvent(WidgetOf(*frmAltitude), new QCloseEvent);
  frmAltitude->SetVisible(false);
  frmAzimuth->SetVisible(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->Position(), 100);
  EXPECT_FALSE(frmAltitude->RadioButton1->Checked());
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmAzimuth"});
}

// "All thick" is hidden for a short strip; a click queued for it before that does not check it.
TEST(Keyboard, AClickQueuedForAControlThatHidesDoesNothing) {
  TestSession session;
  ShowAlone(frmAltitude);
  QWidget* thick = WidgetOf(*frmAltitude->RadioButton2);
  PostClick(thick, QPointF(5, thick->height() / 2.0));
  frmAltitude->vsbLength->SetPosition(1199);
  QCoreApplication::processEvents();
  EXPECT_FALSE(frmAltitude->RadioButton2->Visible());
  EXPECT_FALSE(frmAltitude->RadioButton2->Checked());
  EXPECT_TRUE(frmAltitude->RadioButton3->Checked());
}

}  // namespace
