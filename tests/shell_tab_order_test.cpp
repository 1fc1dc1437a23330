// The tab order through panels, past what cannot take focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "ActiveWindow.h"
#include "Controls.h"
#include "Forms.h"
#include "ShellWindows.h"
#include "ShownForm.h"
#include "TabSequence.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

using TabOrderTest = ShownForm;

TEST_F(TabOrderTest, TabFollowsTheTabOrderThroughPanelsAndSkipsWhatCannotTakeFocus) {
  std::vector<std::string> clicks;
  // Made in an order unlike the tab order, so that creation order cannot pass the test.
  auto* panel = Form().Make<TPanel>("pnlCalibrate");
  panel->SetBounds(8, 8, 265, 265);
  // Tab orders count within a parent. On the form they run btnPrint 0, btnMainMenu 1, this panel
  // 2, Panel2 3; inside this panel the vertical bar has 2 and the horizontal bar 3. Working
  // through them level by level gives the expected list below.
  panel->SetTabOrder(2);
  auto* hsb = panel->Make<TScrollBar>("hsbDotsPerInchHor", sbHorizontal);
  hsb->SetBounds(40, 17, 201, 16);
  hsb->SetTabOrder(3);
  auto* edit = panel->Make<TEdit>("edtDpiHor");
  edit->SetBounds(200, 40, 41, 21);
  // Disabled, yet with tab order 1 it stands ahead of both bars, so it would be the panel's first
  // stop if it were not skipped.
  edit->SetEnabled(false);
  edit->SetTabOrder(1);
  auto* vsb = panel->Make<TScrollBar>("vsbDotsPerInchVer", sbVertical);
  vsb->SetBounds(17, 48, 16, 201);
  vsb->SetTabOrder(2);
  auto* label = panel->Make<TLabel>("lblResolution");
  label->SetCaption("Printer's Resolution");
  auto* options = Form().Make<TPanel>("Panel2");
  options->SetBounds(280, 8, 105, 161);
  options->SetTabOrder(3);
  auto* second = options->Make<TRadioButton>("RadioButton2");
  second->SetBounds(24, 88, 65, 17);
  second->SetTabOrder(1);
  auto* first = options->Make<TRadioButton>("RadioButton1");
  first->SetBounds(24, 64, 65, 17);
  first->SetTabOrder(0);
  AddButton(Form(), "btnMainMenu", 300, "&Main Menu", 1, clicks)->SetBounds(300, 220, 89, 41);
  AddButton(Form(), "btnPrint", 300, "&Print...", 0, clicks)->SetBounds(300, 170, 89, 41);
  // The checked button is the second in tab order, so a walk that simply stopped at the group's
  // first button would fail.
  second->SetChecked(true);

  // Asks TabSequence anew on every call, because the stop within the radio group moves with the
  // check.
  auto sequence = [this] {
    std::vector<std::string> names;
    for (TControl* control : TabSequence(Form())) {
      names.push_back(control->Name());
    }
    return names;
  };
  // Notes the focused widget before each press, so n presses give n names and leave the focus one
  // stop further on. If the focus is lost, the list comes back short and the comparison fails as
  // well.
  auto pressTab = [](std::size_t times) {
    std::vector<std::string> visited;
    for (std::size_t press = 0; press < times; ++press) {
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr) {
        ADD_FAILURE() << "nothing has the focus";
        break;
      }
      visited.push_back(focus->objectName().toStdString());
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    return visited;
  };
  // The radio buttons of a panel are one stop, at the checked one, as in any classic dialog.
  const std::vector<std::string> expected = {"btnPrint", "btnMainMenu", "vsbDotsPerInchVer",
                                             "hsbDotsPerInchHor", "RadioButton2"};
  // Asked before the form is shown: the sequence follows from the controls' state and needs no
  // focus.
  EXPECT_EQ(sequence(), expected);
  Show();
  EXPECT_EQ(pressTab(expected.size()), expected) << "Tab goes where TabSequence says";
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnPrint"))
      << "and round again from the first";

  // Checking this button unchecks RadioButton2 in the same panel. The focus is still on btnPrint
  // from the full round above, so the next round starts from there again.
  first->SetChecked(true);
  const std::vector<std::string> moved = {"btnPrint", "btnMainMenu", "vsbDotsPerInchVer",
                                          "hsbDotsPerInchHor", "RadioButton1"};
  EXPECT_EQ(sequence(), moved) << "the stop follows the check";
  EXPECT_EQ(pressTab(moved.size()), moved);
}

// Whatever is checked in the altitude window, Tab and Shift+Tab go round its controls in one
// order, at the checked button of each group.
TEST(AltitudeTabOrder, StaysTheSameWhicheverButtonsAreChecked) {
  const TestSession session;
  using Choice = TRadioButton* TfrmAltitude::*;
  // Pointers to members let the table name the buttons without a window; they are applied to the
  // real one inside the loop. The order of the cases matters too: RadioButton1 hides RadioButton2,
  // and the second case needs RadioButton2 visible again to be a stop.
  const struct {
    Choice thickness;
    Choice annotate;
  } cases[] = {
      {&TfrmAltitude::RadioButton1, &TfrmAltitude::RadioButton4},
      {&TfrmAltitude::RadioButton2, &TfrmAltitude::RadioButton4},
      {&TfrmAltitude::RadioButton3, &TfrmAltitude::RadioButton5},
      {&TfrmAltitude::RadioButton1, &TfrmAltitude::RadioButton5},
      {&TfrmAltitude::RadioButton3, &TfrmAltitude::RadioButton4},
  };
  TfrmAltitude& window = *frmAltitude;
  for (TForm* other : {static_cast<TForm*>(frmMain), static_cast<TForm*>(frmCalibrate),
                       static_cast<TForm*>(frmAzimuth)}) {
    other->SetVisible(false);
  }
  window.SetVisible(true);
  // Without an active window there is no focus widget, and every press below would fail, so the
  // test stops here.
  ASSERT_TRUE(MakeActive(WidgetOf(window)));
  for (const auto& c : cases) {
    TRadioButton* thickness = window.*c.thickness;
    TRadioButton* annotate = window.*c.annotate;
    SCOPED_TRACE(thickness->Caption() + ", " + annotate->Caption());
    thickness->SetChecked(true);
    annotate->SetChecked(true);
    const std::vector<std::string> expected = {
        "btnPrint", "btnMainMenu", "vsbDotsPerInchVer", "hsbDotsPerInchHor",
        "hsbWidth", "vsbLength",   thickness->Name(),   annotate->Name()};
    // Puts every case at the same starting point, whatever the change of checks did to the focus.
    WidgetOf(*window.btnPrint)->setFocus(Qt::OtherFocusReason);
    // The backward round needs no new start, because eight presses forward over eight stops have
    // brought the focus back to btnPrint.
    for (const bool backwards : {false, true}) {
      std::vector<std::string> visited;
      for (std::size_t press = 0; press < expected.size(); ++press) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing has the focus";
        visited.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
      }
      std::vector<std::string> order = expected;
      if (backwards) {
        // Going backwards also begins at btnPrint, so the first entry stays and only the rest is
        // reversed: A B C D becomes A D C B.
        std::reverse(order.begin() + 1, order.end());
      }
      EXPECT_EQ(visited, order) << (backwards ? "Shift+Tab" : "Tab");
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnPrint"));
    }
  }
}

}  // namespace
