// The controls and the program's windows without a window system, as the exporter has them:
// they keep and change their state exactly as with their widgets on screen.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "Controls.h"
#include "Forms.h"
#include "ProgramWindows.h"
#include "ShellWindows.h"
#include "TestSession.h"
#include "WindowSystem.h"
#include "qt/ControlWidget.h"

namespace {

// Controls made while it lives have no widgets.
class WithoutWindowSystem {
 public:
  // The present window system is saved before it is replaced by none; the destructor puts it back,
  // even when a test leaves its block early.
  WithoutWindowSystem() : saved_(WindowSystem()) { SetWindowSystem(nullptr); }
  ~WithoutWindowSystem() { SetWindowSystem(saved_); }
  // Not copyable, since a copy would put the window system back at its own end, while the original
  // still counts on there being none.
  WithoutWindowSystem(const WithoutWindowSystem&) = delete;
  WithoutWindowSystem& operator=(const WithoutWindowSystem&) = delete;

 private:
  // Not owned. The window system must outlive this object, which hands the same pointer back.
  TWindowSystem* saved_;
};

// Runs the same steps on controls with widgets and on controls without.
class BothWays : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The platform is started in both variants, so the one without widgets differs only in the
    // window system being taken away afterwards.
    TestSession::StartPlatform();
    if (!GetParam()) {
      windowless_ = std::make_unique<WithoutWindowSystem>();
    }
  }
  // Runs after the test body, whose forms are locals and so are already destroyed when the window
  // system returns.
  void TearDown() override { windowless_.reset(); }
  bool Widgets() const { return GetParam(); }

 private:
  std::unique_ptr<WithoutWindowSystem> windowless_;
};

// Bool() supplies false and true, so every BothWays test runs twice. The function below turns the
// value into the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(Controls, BothWays, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithWidgets" : "WithoutWidgets";
                         });

TEST_P(BothWays, ControlsHaveWidgetsOnlyWithAWindowSystem) {
  TForm form("frmTest");
  auto* panel = form.Make<TPanel>("Panel1");
  const std::vector<TControl*> controls = {
      &form,
      panel,
      panel->Make<TLabel>("Label1"),
      panel->Make<TEdit>("Edit1"),
      panel->Make<TButton>("Button1"),
      panel->Make<TRadioButton>("RadioButton1"),
      panel->Make<TScrollBar>("ScrollBar1", sbHorizontal),
  };
  for (TControl* control : controls) {
    // One comparison serves both variants: a widget must exist exactly when the parameter is true.
    EXPECT_EQ(WidgetOf(*control) != nullptr, Widgets()) << control->Name();
  }
  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(panel->Visible());
}

TEST_P(BothWays, ScrollBarKeepsItsLimitsAndRunsOnChangeOnRealChangesOnly) {
  TForm form("frmTest");
  auto* bar = form.Make<TScrollBar>("sbTest", sbVertical);
  bar->SetBounds(17, 48, 16, 201);
  std::vector<int> seen;
  // Records the position as the handler finds it, which shows that the new value is already in
  // place when OnChange runs. It is set before SetParams so that a call from there would be
  // noticed.
  bar->OnChange = [&](TObject*) { seen.push_back(bar->Position()); };
  bar->SetParams(2000, 32000, 3615);
  EXPECT_TRUE(seen.empty()) << "design values run no handler";
  // The cases build on one another, each starting at the position the last one left: 4000, 4000,
  // 2000, 32000, 32000. The last asks for 40000, which is limited to 32000, where the bar already
  // stands, so no handler runs.
  const struct {
    const char* name;
    int set;
    int position;
    std::vector<int> seen;
  } cases[] = {
      {"a real change", 4000, 4000, {4000}},        {"the same again", 4000, 4000, {}},
      {"below the minimum", 100, 2000, {2000}},     {"above the maximum", 99999, 32000, {32000}},
      {"at the maximum already", 40000, 32000, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    bar->SetPosition(c.set);
    EXPECT_EQ(bar->Position(), c.position);
    EXPECT_EQ(seen, c.seen);
  }
  // With a minimum of 700 and a maximum of 600 the maximum is raised to 700. That leaves 700 as
  // the only position, and the 650 asked for becomes 700.
  bar->SetParams(700, 600, 650);
  EXPECT_EQ(bar->Max(), 700) << "a maximum below the minimum";
  EXPECT_EQ(bar->Position(), 700);
  EXPECT_TRUE(seen.empty());
}

TEST_P(BothWays, RadioButtonsAreExclusiveWithinTheirPanelOnly) {
  TForm form("frmTest");
  auto* left = form.Make<TPanel>("Panel1");
  auto* right = form.Make<TPanel>("Panel2");
  TRadioButton* a = left->Make<TRadioButton>("RadioButton1");
  TRadioButton* b = left->Make<TRadioButton>("RadioButton2");
  TRadioButton* c = right->Make<TRadioButton>("RadioButton3");
  auto states = [&] { return std::vector<bool>{a->Checked(), b->Checked(), c->Checked()}; };
  a->SetChecked(true);
  c->SetChecked(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, true}));
  b->SetChecked(true);
  EXPECT_EQ(states(), (std::vector<bool>{false, true, true})) << "the other panel keeps its own";
  // Unchecking does not pass the check to a neighbour, so a group may have no button checked.
  b->SetChecked(false);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true})) << "none checked";
  // A hidden button still belongs to its group, and hiding it must not disturb the checks around
  // it.
  b->SetVisible(false);
  a->SetChecked(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(b->Visible());
}

TEST_P(BothWays, TextsButtonsAndWindows) {
  TForm form("frmTest");
  auto* edit = form.Make<TEdit>("Edit1");
  edit->SetText("360.7");
  edit->SetEnabled(false);
  EXPECT_EQ(edit->Text(), "360.7");
  EXPECT_FALSE(edit->Enabled());
  auto* label = form.Make<TLabel>("Label1");
  label->SetCaption("Printer's Resolution");
  EXPECT_EQ(label->Caption(), "Printer's Resolution");

  std::vector<std::string> errors;
  // The sink refers to the local vector, so it is taken out again below before the vector goes out
  // of scope.
  Application->SetErrorSink([&errors](const std::string& message) { errors.push_back(message); });
  auto* button = form.Make<TButton>("Button1");
  button->SetCaption("&Print");
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) {
    // Only the second click throws. The exception must not come out of Click; its text has to
    // reach the error sink instead.
    if (++clicks == 2) {
      throw std::runtime_error("the printer is out of paper");
    }
  };
  button->Click();
  button->Click();
  Application->SetErrorSink({});
  EXPECT_EQ(clicks, 2) << "clicked from code, on a hidden window too";
  EXPECT_EQ(errors, (std::vector<std::string>{"the printer is out of paper"}));

  // The counter belongs to the class and covers all forms, so only the difference counts. Showing
  // twice and then closing adds 2, because the second show changes nothing.
  const unsigned long changes = TForm::VisibilityChanges();
  form.SetVisible(true);
  form.SetVisible(true);
  EXPECT_TRUE(form.Visible());
  form.RequestClose();  // not the main window: hidden
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(TForm::VisibilityChanges(), changes + 2);
}

// Every value a person sees or the print commands read, window by window.
std::string WindowsState() {
  std::ostringstream state;
  for (const ToolWindow& tool : ToolWindows()) {
    // The texts stand in quotes so that leading blanks show up in a comparison.
    state << tool.name << ' ' << tool.form->Visible() << ' ' << tool.hsbDotsPerInchHor->Position()
          << ' ' << tool.vsbDotsPerInchVer->Position() << " '" << tool.edtDpiHor->Text() << "' '"
          << tool.edtDpiVer->Text() << "'\n";
  }
  state << frmAltitude->hsbWidth->Position() << " '" << frmAltitude->edtWidth->Text() << "' "
        << frmAltitude->vsbLength->Position() << " '" << frmAltitude->edtLength->Text() << "' ";
  for (TRadioButton* radio :
       {frmAltitude->RadioButton1, frmAltitude->RadioButton2, frmAltitude->RadioButton3,
        frmAltitude->RadioButton4, frmAltitude->RadioButton5, frmAzimuth->RadioButton1,
        frmAzimuth->RadioButton2, frmAzimuth->RadioButton3}) {
    // Two digits for each button, checked and then visible: "11" is checked and shown, "00"
    // neither.
    state << radio->Checked() << radio->Visible();
  }
  return state.str();
}

// What a run of the program does to its windows, by code as the exporter and the menu do.
std::string StateAfterUse() {
  // The state is taken three times: untouched, with the altitude window open and changed, and
  // after both round trips.
  std::string states = WindowsState();
  frmMain->btnAltitude->Click();
  frmAltitude->hsbDotsPerInchHor->SetPosition(6000);
  // Below the bar's minimum on purpose, so the limit of 2000 must apply without widgets too.
  frmAltitude->vsbDotsPerInchVer->SetPosition(1);
  frmAltitude->hsbWidth->SetPosition(250);
  frmAltitude->vsbLength->SetPosition(900);
  frmAltitude->RadioButton1->SetChecked(true);
  frmAltitude->RadioButton5->SetChecked(true);
  states += WindowsState();
  frmAltitude->btnMainMenu->Click();
  frmMain->btnAzimuth->Click();
  frmAzimuth->hsbDotsPerInchHor->SetPosition(12000);
  frmAzimuth->RadioButton2->SetChecked(true);
  frmAzimuth->btnMainMenu->Click();
  return states + WindowsState();
}

TEST(ProgramWindows, WithoutWidgetsTheyHoldAndChangeAsOnScreen) {
  TestSession session;
  const std::string onScreen = StateAfterUse();
  // The windows with widgets go before the window system is taken away, and the next set starts
  // from the design values, so both runs begin alike.
  DestroyProgramWindows();
  std::string windowless;
  {
    const WithoutWindowSystem without;
    CreateProgramWindows();
    EXPECT_EQ(WidgetOf(*frmMain), nullptr);
    windowless = StateAfterUse();
    // Destroyed inside the block, so no window made without widgets is left when the window system
    // returns.
    DestroyProgramWindows();
  }
  CreateProgramWindows();  // for the session to end as it began
  EXPECT_EQ(windowless, onScreen);
  // Equal strings alone could both be wrong, so one known piece is checked: the altitude window
  // visible (1), at 6000, and at 2000 where 1 was asked for.
  EXPECT_NE(onScreen.find("frmAltitude 1 6000 2000"), std::string::npos) << onScreen;
}

}  // namespace
