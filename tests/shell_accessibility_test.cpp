// The four windows to a screen reader: windows with a window's role and their titles, each group
// named by its title, each scroll bar and its edit box by the label beside them, and each bar's
// value as the window shows it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QWidget>
#include <string>

#include "ShellWindows.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

// A fatal ASSERT cannot stand in a function that returns a value, so a missing widget is only
// recorded here and the callers assert that the result is not null. Qt keeps ownership of the
// interface; callers must not delete it.
QAccessibleInterface* Accessible(const TControl* control) {
  EXPECT_NE(WidgetOf(*control), nullptr) << control->Name();
  return QAccessible::queryAccessibleInterface(WidgetOf(*control));
}

std::string Text(QAccessibleInterface* accessible, QAccessible::Text kind) {
  return accessible->text(kind).toStdString();
}

TEST(Accessibility, EveryWindowIsAWindowNamedByItsTitle) {
  TestSession session;
  // The casts give the four window types one common type, which the braced list needs before the
  // loop can run over it.
  for (const TForm* form : {static_cast<TForm*>(frmMain), static_cast<TForm*>(frmCalibrate),
                            static_cast<TForm*>(frmAltitude), static_cast<TForm*>(frmAzimuth)}) {
    SCOPED_TRACE(form->Name());
    QAccessibleInterface* window = Accessible(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(Text(window, QAccessible::Name), form->Caption());
  }
}

TEST(Accessibility, GroupsAreNamedByTheirTitles) {
  TestSession session;
  // The names are compared with their capitals: the altitude window says "Line Thickness" and the
  // azimuth window "Line thickness".
  const struct {
    const TControl* panel;
    const char* name;
  } cases[] = {
      {frmCalibrate->pnlCalibrate, "Printer's Resolution"},
      {frmAltitude->pnlCalibrate, "Printer's Resolution"},
      {frmAzimuth->pnlCalibrate, "Printer's Resolution"},
      {frmAltitude->Panel1, "Size of Strip"},
      {frmAltitude->Panel2, "Line Thickness"},
      {frmAltitude->Panel3, "Annotate"},
      {frmAzimuth->pnlLineThickness, "Line thickness"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* group = Accessible(c.panel);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(Text(group, QAccessible::Name), c.name);
  }
}

// Each bar is checked in turn for its role and name, its limits and step, a move made by the
// program and a move made through the accessibility interface. The last two must leave the bar,
// its edit box and the spoken value in agreement.
TEST(Accessibility, EachBarAndItsValueAreNamedAndTheValueIsReadAsShown) {
  TestSession session;
  // The lowest and highest values are in the unit the window shows, which is a tenth of the bar's
  // own position.
  struct BarCase {
    std::string where;
    TScrollBar* bar;
    TEdit* value;
    const char* name;
    double lowest;
    double highest;
  };
  std::vector<BarCase> cases;
  // The resolution limits are fixed numbers, so every tool window must offer the same 200.0 to
  // 3200.0 in both directions.
  for (const ToolWindow& tool : ToolWindows()) {
    cases.push_back({std::string(tool.name) + " horizontal", tool.hsbDotsPerInchHor, tool.edtDpiHor,
                     "Dots-per-inch horizontally", 200.0, 3200.0});
    cases.push_back({std::string(tool.name) + " vertical", tool.vsbDotsPerInchVer, tool.edtDpiVer,
                     "Dots-per-inch vertically", 200.0, 3200.0});
  }
  // The strip's limits are read from the bars, so these rows follow a change of Min or Max;
  // positions 70 to 400 would be announced as 7.0 to 40.0.
  cases.push_back({"strip width", frmAltitude->hsbWidth, frmAltitude->edtWidth, "Width, mm",
                   frmAltitude->hsbWidth->Min() / 10.0, frmAltitude->hsbWidth->Max() / 10.0});
  cases.push_back({"strip length", frmAltitude->vsbLength, frmAltitude->edtLength, "Length, mm",
                   frmAltitude->vsbLength->Min() / 10.0, frmAltitude->vsbLength->Max() / 10.0});
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.where);
    QAccessibleInterface* bar = Accessible(c.bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    EXPECT_EQ(Text(bar, QAccessible::Name), c.name);
    QAccessibleInterface* edit = Accessible(c.value);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Text(edit, QAccessible::Name), c.name);

    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.lowest);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.highest);
    // One position of the bar is the smallest step, hence 0.1 in the shown unit.
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);
    // The middle is a whole position, rounded down if need be: limits of 70 and 400 give 235,
    // announced as 23.5.
    const int middle = (c.bar->Min() + c.bar->Max()) / 2;
    c.bar->SetPosition(middle);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), middle / 10.0);
    // The value as the window shows it, without its leading blank.
    std::string shown = c.value->Text();
    // If the text held nothing but blanks, the search would return npos and erase would empty the
    // string.
    shown.erase(0, shown.find_first_not_of(' '));
    EXPECT_EQ(Text(bar, QAccessible::Value), shown);
    // A screen reader's setting moves the bar, and the window shows it.
    value->setCurrentValue(c.bar->Min() / 10.0 + 0.3);
    // An offset of 0.3 is three steps of 0.1: from a Min of 70 the value set is 7.3 and the bar
    // must stand at 73.
    EXPECT_EQ(c.bar->Position(), c.bar->Min() + 3);
    // The earlier text was a copy, so it has to be read again after the move.
    shown = c.value->Text();
    shown.erase(0, shown.find_first_not_of(' '));
    EXPECT_EQ(Text(bar, QAccessible::Value), shown);
  }
}

}  // namespace
