// Radio buttons: exclusive within their panel.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <map>
#include <string>

#include "Controls.h"
#include "Forms.h"
#include "ShownForm.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

// Builds two panels of radio buttons and checks that checking one clears the others of its own
// panel only, whether by code, by a click or with a member hidden. MakeRadioPanels sets up the
// same starting state for both tests, and CheckedOnes turns the state of all the buttons into one
// string, so that each comparison also catches a change in a button that was not touched. The map
// only points to the buttons, which belong to the form's panels.
struct RadioPanels {
  std::map<std::string, TRadioButton*> radios;
};

RadioPanels MakeRadioPanels(TForm& form) {
  RadioPanels made;
  auto* thickness = form.Make<TPanel>("Panel2");
  thickness->SetBounds(8, 8, 105, 161);
  auto* annotation = form.Make<TPanel>("Panel3");
  annotation->SetBounds(8, 176, 105, 97);
  const struct {
    TPanel* panel;
    const char* name;
    int top;
    bool checked;
  } radios[] = {
      {thickness, "RadioButton1", 64, false},  {thickness, "RadioButton2", 88, false},
      {thickness, "RadioButton3", 112, true},  {annotation, "RadioButton4", 40, true},
      {annotation, "RadioButton5", 64, false},
  };
  for (const auto& r : radios) {
    auto* radio = r.panel->Make<TRadioButton>(r.name);
    radio->SetBounds(24, r.top, 65, 17);
    radio->SetCaption(r.name);
    radio->SetChecked(r.checked);
    made.radios[r.name] = radio;
  }
  return made;
}

// Names come in the map's alphabetical order, not in the order of checking, with a single space
// between them; none checked gives an empty string.
std::string CheckedOnes(const RadioPanels& panels) {
  std::string checked;
  for (const auto& [name, radio] : panels.radios) {
    if (radio->Checked()) {
      checked += (checked.empty() ? "" : " ") + name;
    }
  }
  return checked;
}

TEST(RadioButton, ExclusiveWithinItsPanelOnly) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  RadioPanels panels = MakeRadioPanels(form);
  ASSERT_EQ(CheckedOnes(panels), "RadioButton3 RadioButton4");
  const struct {
    const char* name;
    const char* radio;
    bool checked;
    const char* expected;
  } steps[] = {
      {"checking one clears the others of its panel", "RadioButton2", true,
       "RadioButton2 RadioButton4"},
      {"the other panel keeps its own choice", "RadioButton5", true, "RadioButton2 RadioButton5"},
      {"checking the checked one changes nothing", "RadioButton2", true,
       "RadioButton2 RadioButton5"},
      {"unchecking the checked one leaves none in its panel", "RadioButton2", false,
       "RadioButton5"},
      {"unchecking an unchecked one changes nothing", "RadioButton1", false, "RadioButton5"},
      {"checking again after none", "RadioButton1", true, "RadioButton1 RadioButton5"},
  };
  // The steps share one form and each starts from the state the last one left, so their order
  // matters: unchecking RadioButton2 turns "RadioButton2 RadioButton5" into "RadioButton5".
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    panels.radios.at(s.radio)->SetChecked(s.checked);
    EXPECT_EQ(CheckedOnes(panels), s.expected);
  }
}

using RadioButtonShown = ShownForm;

// The hidden button is the checked one, so the click on RadioButton1 has something to clear, while
// RadioButton4 in the other panel must stay checked.
TEST_F(RadioButtonShown, HiddenFromCodeKeepsItsGroup) {
  RadioPanels panels = MakeRadioPanels(Form());
  Show();
  TRadioButton* thick = panels.radios.at("RadioButton2");
  thick->SetChecked(true);
  thick->SetVisible(false);
  EXPECT_FALSE(thick->Visible());
  EXPECT_FALSE(WidgetOf(*thick)->isVisible());
  EXPECT_TRUE(thick->Checked()) << "hiding does not change the check";
  // A click on a visible member still clears the hidden one.
  QTest::mouseClick(WidgetOf(*panels.radios.at("RadioButton1")), Qt::LeftButton);
  EXPECT_EQ(CheckedOnes(panels), "RadioButton1 RadioButton4");
  thick->SetVisible(true);
  EXPECT_TRUE(thick->Visible());
  EXPECT_TRUE(WidgetOf(*thick)->isVisible());
  // Showing the button again must not bring back the check it lost while hidden.
  EXPECT_FALSE(thick->Checked());
}

}  // namespace
