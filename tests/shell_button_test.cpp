// Buttons: the mnemonic key and a click from code.

#include <gtest/gtest.h>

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

using ButtonTest = ShownForm;

// All buttons report to the same list, each adding its name when clicked, so the list shows which
// button a key reached.
TEST_F(ButtonTest, AltWithTheMnemonicLetterClicksIt) {
  std::vector<std::string> clicks;
  AddButton(Form(), "btnCalibrate", 8, "&Calibrate Printer", 0, clicks);
  AddButton(Form(), "btnAltitude", 112, "&Altitude ", 1, clicks);
  AddButton(Form(), "btnAzimuth", 216, "A&zimuth", 2, clicks);
  AddButton(Form(), "btnExit", 320, "E&xit", 3, clicks);
  Show();
  // An empty clicked list means that the key must reach no button.
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> clicked;
  } cases[] = {
      {"Alt+C", Qt::Key_C, Qt::AltModifier, {"btnCalibrate"}},
      {"Alt+A", Qt::Key_A, Qt::AltModifier, {"btnAltitude"}},
      {"Alt+Z, the letter after the ampersand", Qt::Key_Z, Qt::AltModifier, {"btnAzimuth"}},
      {"Alt+X", Qt::Key_X, Qt::AltModifier, {"btnExit"}},
      {"Alt+E, a letter without ampersand", Qt::Key_E, Qt::AltModifier, {}},
      {"Alt+P, no such mnemonic", Qt::Key_P, Qt::AltModifier, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a click from the row before would end the wait at once.
    clicks.clear();
    // The key goes to the form, not to a button, so the mnemonic alone has to find the right one.
    QTest::keyClick(WidgetOf(Form()), c.key, c.modifiers);
    // A mnemonic presses the button visibly first: the click follows a moment later.
    const bool clicked =
        QTest::qWaitFor([&clicks] { return !clicks.empty(); }, c.clicked.empty() ? 300 : 2000);
    // A row that expects a click stops waiting as soon as it arrives, within 2000 ms; a row that
    // expects none has to wait out its full 300 ms.
    EXPECT_EQ(clicked, !c.clicked.empty());
    EXPECT_EQ(clicks, c.clicked);
  }
}

// The form is not shown here and nothing waits: Click has to run the handler before it returns.
// The caption keeps its ampersand.
TEST_F(ButtonTest, ClickFromCodeRunsOnClickOnce) {
  std::vector<std::string> clicks;
  TButton* button = AddButton(Form(), "btnExit", 8, "E&xit", 0, clicks);
  button->Click();
  EXPECT_EQ(clicks, std::vector<std::string>{"btnExit"});
  EXPECT_EQ(button->Caption(), "E&xit");
}

}  // namespace
