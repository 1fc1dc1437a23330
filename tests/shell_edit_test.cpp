// Edits: greyed when disabled, never focused then.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Controls.h"
#include "Forms.h"
#include "ShownForm.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

// Checks on a shown form that a disabled edit takes its text colour from the disabled palette
// group, refuses the focus both from setFocus and from Tab, and keeps its text. The edit sits in a
// panel with an explicit font colour, while two buttons on the form give Tab somewhere else to go.
const TFontSpec kBlack{"MS Sans Serif", -11, clBlack};

using EditTest = ShownForm;

TEST_F(EditTest, DisabledIsGreyedNeverFocusedAndSkippedByTab) {
  std::vector<std::string> clicks;
  auto* panel = Form().Make<TPanel>("pnlCalibrate");
  panel->SetBounds(8, 8, 265, 265);
  panel->SetTabOrder(2);
  panel->SetFont(kBlack);  // a font colour of its own must not undo the greying
  auto* edit = panel->Make<TEdit>("edtDpiVer");
  edit->SetBounds(40, 228, 41, 21);
  edit->SetText("361.5");
  edit->SetTabOrder(0);
  edit->SetEnabled(false);
  AddButton(Form(), "btnPrint", 300, "&Print...", 0, clicks);
  AddButton(Form(), "btnMainMenu", 300, "&Main Menu", 1, clicks)->SetBounds(300, 120, 89, 41);
  Show();

  const QPalette palette = WidgetOf(*edit)->palette();
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
  EXPECT_NE(palette.color(QPalette::Disabled, QPalette::Text), QColor(Qt::black))
      << "a disabled edit is drawn greyed";
  EXPECT_FALSE(edit->Enabled());

  WidgetOf(*edit)->setFocus();
  EXPECT_FALSE(WidgetOf(*edit)->hasFocus());
  // Two buttons take part in the tab order, so four presses go past its end and round again,
  // giving the edit more than one chance to come up.
  for (int press = 0; press < 4; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), WidgetOf(*edit)) << "after Tab " << press + 1;
  }
  EXPECT_EQ(edit->Text(), "361.5");
}

}  // namespace
