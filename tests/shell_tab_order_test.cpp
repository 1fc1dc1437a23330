// The tab order through panels, past what cannot take focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Controls.h"
#include "Forms.h"
#include "ShownForm.h"
#include "TestSession.h"

namespace {

using TabOrderTest = ShownForm;

TEST_F(TabOrderTest, TabFollowsTheTabOrderThroughPanelsAndSkipsWhatCannotTakeFocus) {
  std::vector<std::string> clicks;
  // Made in an order unlike the tab order, so that creation order cannot pass the test.
  auto* panel = Form().Make<TPanel>("pnlCalibrate");
  panel->SetBounds(8, 8, 265, 265);
  panel->SetTabOrder(2);
  auto* hsb = panel->Make<TScrollBar>("hsbDotsPerInchHor", sbHorizontal);
  hsb->SetBounds(40, 17, 201, 16);
  hsb->SetTabOrder(3);
  auto* edit = panel->Make<TEdit>("edtDpiHor");
  edit->SetBounds(200, 40, 41, 21);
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
  second->SetChecked(true);

  auto sequence = [this] {
    std::vector<std::string> names;
    for (TControl* control : Form().TabSequence()) {
      names.push_back(control->Name());
    }
    return names;
  };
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
  EXPECT_EQ(sequence(), expected);
  Show();
  EXPECT_EQ(pressTab(expected.size()), expected) << "Tab goes where TabSequence says";
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnPrint"))
      << "and round again from the first";

  first->SetChecked(true);
  const std::vector<std::string> moved = {"btnPrint", "btnMainMenu", "vsbDotsPerInchVer",
                                          "hsbDotsPerInchHor", "RadioButton1"};
  EXPECT_EQ(sequence(), moved) << "the stop follows the check";
  EXPECT_EQ(pressTab(moved.size()), moved);
}

}  // namespace
