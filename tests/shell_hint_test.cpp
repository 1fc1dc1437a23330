// Hints: shown as tooltips where ShowHint is on.

#include <gtest/gtest.h>
#include <QWidget>

#include "Controls.h"
#include "Forms.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

// Switches ShowHint on and off around a button's hint and checks that the Qt tooltip fills and
// empties with it, while Hint() still returns the text afterwards, so hiding a hint does not lose
// it.
TEST(Hint, ShownAsATooltipOnlyWhereShowHintIsOn) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  auto* button = form.Make<TButton>("btnExit");
  button->SetHint("Exit from the program");
  EXPECT_TRUE(WidgetOf(*button)->toolTip().isEmpty()) << "a hint alone is not shown";
  button->SetShowHint(true);
  EXPECT_EQ(WidgetOf(*button)->toolTip(), QStringLiteral("Exit from the program"));
  button->SetShowHint(false);
  EXPECT_TRUE(WidgetOf(*button)->toolTip().isEmpty());
  EXPECT_EQ(button->Hint(), "Exit from the program");
}

}  // namespace
