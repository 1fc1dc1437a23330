// The platform's controls as the windows rely on them, driven through Qt as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "Controls.h"
#include "FormPictures.h"
#include "Forms.h"
#include "ScrollBarParts.h"
#include "TestSession.h"

namespace {

// Builds small forms out of the platform's controls, drives them through setters or through Qt
// mouse and key events, and compares the controls' own getters with the state of the Qt widgets
// beneath. Tests that need focus, keys or the mouse use the ShownForm fixture, which makes a
// hidden form that the test shows when it is ready. The plain tests must call
// TestSession::StartPlatform before they make a form. Handlers write into vectors that belong to
// the test, and the checks then read what was recorded.
const TFontSpec kBlack{"MS Sans Serif", -11, clBlack};
// The negative height is a size in pixels: -13 is drawn 13 pixels high, two more than the -11 of
// the ordinary text.
const TFontSpec kGrayTitle{"MS Sans Serif", -13, clGray};

// A shown, active form, so that keys reach it as they would on screen.
class ShownForm : public ::testing::Test {
 protected:
  // The platform has to be started first, because Qt widgets cannot be made without a running
  // application object. The form stays hidden so that a test can lay out its controls before
  // calling Show.
  void SetUp() override {
    TestSession::StartPlatform();
    form_ = std::make_unique<TForm>("frmTest");
    form_->SetFormBounds(0, 0, 420, 300);
  }
  // Activation is asynchronous, and QApplication::focusWidget gives nothing useful until the
  // window is active, so this waits for it. The function returns void because ASSERT_TRUE can only
  // be used in such functions.
  void Show() {
    form_->SetVisible(true);
    QWidget* window = form_->Widget();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  TForm& Form() { return *form_; }

  std::unique_ptr<TForm> form_;
};

// Gives the button a fixed top and size, so a caller that needs another place calls SetBounds on
// the returned pointer. The handler keeps a reference to clicks and the bare name pointer, so both
// must stay valid as long as the button can be clicked. The tests pass string literals and a
// vector of their own.
TButton* AddButton(TWinControl& parent, const char* name, int left, const std::string& caption,
                   int tabOrder, std::vector<std::string>& clicks) {
  auto* button = parent.Make<TButton>(name);
  button->SetBounds(left, 56, 89, 41);
  button->SetCaption(caption);
  button->SetTabOrder(tabOrder);
  button->OnClick = [&clicks, name](TObject*) { clicks.push_back(name); };
  return button;
}

using ButtonTest = ShownForm;

// The letter after the ampersand counts, not the first one: "E&xit" answers to Alt+X and ignores
// Alt+E. The two rows that expect no click must sit out their whole 300 ms wait to show that
// nothing arrives late.
TEST_F(ButtonTest, AltWithTheMnemonicLetterClicksIt) {
  std::vector<std::string> clicks;
  AddButton(Form(), "btnCalibrate", 8, "&Calibrate Printer", 0, clicks);
  AddButton(Form(), "btnAltitude", 112, "&Altitude ", 1, clicks);
  AddButton(Form(), "btnAzimuth", 216, "A&zimuth", 2, clicks);
  AddButton(Form(), "btnExit", 320, "E&xit", 3, clicks);
  Show();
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
    // Without this, a click recorded for the previous row would satisfy the wait below
    // immediately.
    clicks.clear();
    // The key goes to the form's window and not to a button, so only the mnemonic can lead it to
    // the right one.
    QTest::keyClick(Form().Widget(), c.key, c.modifiers);
    // A mnemonic presses the button visibly first: the click follows a moment later.
    const bool clicked =
        QTest::qWaitFor([&clicks] { return !clicks.empty(); }, c.clicked.empty() ? 300 : 2000);
    EXPECT_EQ(clicked, !c.clicked.empty());
    EXPECT_EQ(clicks, c.clicked);
  }
}

// Runs on a form that was never shown and checks without waiting, so Click() must call the handler
// before it returns. Exactly one entry is expected.
TEST_F(ButtonTest, ClickFromCodeRunsOnClickOnce) {
  std::vector<std::string> clicks;
  TButton* button = AddButton(Form(), "btnExit", 8, "E&xit", 0, clicks);
  button->Click();
  EXPECT_EQ(clicks, std::vector<std::string>{"btnExit"});
  EXPECT_EQ(button->Caption(), "E&xit");
}

TEST(ScreenFont, MsSansSerifIsLiberationSansAtTheDesignHeight) {
  // Must come before the table, whose first row reads the application's palette to learn the
  // colour expected for clWindowText.
  TestSession::StartPlatform();
  const struct {
    const char* name;
    TFontSpec font;
    int pixels;
    QColor color;
  } cases[] = {
      {"the windows' text",
       {"MS Sans Serif", -11, clWindowText},
       11,
       QApplication::palette().color(QPalette::Active, QPalette::WindowText)},
      {"the grey descriptions", {"MS Sans Serif", -11, clGray}, 11, QColor(0x80, 0x80, 0x80)},
      {"the grey titles", {"MS Sans Serif", -13, clGray}, 13, QColor(0x80, 0x80, 0x80)},
      {"the resolution panel", {"MS Sans Serif", -11, clBlack}, 11, QColor(Qt::black)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form("frmTest");
    auto* label = form.Make<TLabel>("lblTest");
    label->SetFont(c.font);
    // QFontInfo reports the font Qt really found, whereas the widget's QFont only repeats what was
    // asked for. A missing font would go unnoticed without it.
    const QFontInfo used(label->Widget()->font());
    EXPECT_EQ(used.family(), QStringLiteral("Liberation Sans")) << "is fonts-liberation2 there?";
    EXPECT_EQ(used.pixelSize(), c.pixels);
    EXPECT_FALSE(used.bold());
    EXPECT_FALSE(used.italic());
    EXPECT_EQ(label->Widget()->palette().color(QPalette::Active, QPalette::WindowText), c.color);
  }
}

// Setting a caption or a font fits the width again, while the left and top given by SetBounds
// stay. The width of 10 set here is therefore replaced as soon as the caption arrives.
TEST(Label, SizesItselfToItsTextInItsOwnFont) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  form.SetFont(TFontSpec{});
  auto* panel = form.Make<TPanel>("Panel1");
  panel->SetBounds(0, 0, 400, 200);
  auto* label = panel->Make<TLabel>("lblResolution");
  label->SetBounds(88, 120, 10, 13);  // a design width far too small for the text
  label->SetCaption("Printer's Resolution");
  // Kept as the yardstick for both later comparisons: the same text in a larger font must be
  // wider, and a shorter text must be narrower.
  const int windowFontWidth = label->Width();
  EXPECT_GE(windowFontWidth, CaptionRoom(*label).Needed);
  EXPECT_GT(windowFontWidth, 10);
  EXPECT_EQ(label->Left(), 88);
  EXPECT_EQ(label->Top(), 120);

  label->SetFont(kGrayTitle);
  EXPECT_GT(label->Width(), windowFontWidth) << "a taller font of its own needs more room";
  EXPECT_GE(label->Width(), CaptionRoom(*label).Needed);
  EXPECT_EQ(label->Widget()->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(0x80, 0x80, 0x80));

  // The label still has the larger 13 pixel font here, so the smaller width can only come from the
  // shorter text.
  label->SetCaption("Line");
  EXPECT_LT(label->Width(), windowFontWidth) << "a shorter text takes less room";
}

// The label never gets a SetFont call. Changing the panel's font afterwards must still reach it,
// with height and colour, and must also make it measure its text again.
TEST(Label, WithoutAFontOfItsOwnFollowsItsParent) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  form.SetFont(TFontSpec{});
  auto* panel = form.Make<TPanel>("Panel1");
  panel->SetBounds(0, 0, 400, 200);
  auto* label = panel->Make<TLabel>("lblWidth1");
  label->SetCaption("Width,");
  const int before = label->Width();
  panel->SetFont(kGrayTitle);
  EXPECT_GT(label->Width(), before);
  EXPECT_GE(label->Width(), CaptionRoom(*label).Needed);
  EXPECT_EQ(label->Font().Height, -13);
  EXPECT_EQ(label->Widget()->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(0x80, 0x80, 0x80));
}

using EditTest = ShownForm;

// Looks at the disabled edit in three ways: its palette, a direct request for focus, and the Tab
// key. Its tab order of 0 would make it the first stop in its panel if it were enabled.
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
  // AddButton puts both buttons at the same place, so the second one is moved down to keep them
  // from overlapping.
  AddButton(Form(), "btnMainMenu", 300, "&Main Menu", 1, clicks)->SetBounds(300, 120, 89, 41);
  Show();

  // The panel's black must reach the edit's active text colour, yet the disabled colour has to
  // stay different, or the greying would be lost.
  const QPalette palette = edit->Widget()->palette();
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
  EXPECT_NE(palette.color(QPalette::Disabled, QPalette::Text), QColor(Qt::black))
      << "a disabled edit is drawn greyed";
  EXPECT_FALSE(edit->Enabled());

  // Qt gives no focus to a disabled widget, even when code asks for it directly.
  edit->Widget()->setFocus();
  EXPECT_FALSE(edit->Widget()->hasFocus());
  // The two buttons are the only stops, so four presses go round twice and pass the place of the
  // edit each time.
  for (int press = 0; press < 4; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), edit->Widget()) << "after Tab " << press + 1;
  }
  EXPECT_EQ(edit->Text(), "361.5");
}

TEST(Panel, RaisedBevelAndNoCaptionShown) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  form.SetFormBounds(0, 0, 200, 200);
  auto* panel = form.Make<TPanel>("pnlLineThickness");
  panel->SetBounds(10, 10, 105, 100);
  panel->SetCaption("Caption that must not show");
  // grab() paints the widget into an image, so the form need not be shown.
  const QImage picture = panel->Widget()->grab().toImage();
  // The panel is 105 by 100 pixels, so this is its middle, and it serves as the plain face colour
  // for the scan below.
  const QColor face = picture.pixelColor(52, 50);
  // Raised: lit on the top and left edges, shaded on the bottom and right ones.
  EXPECT_GT(picture.pixelColor(0, 50).lightness(), picture.pixelColor(104, 50).lightness());
  EXPECT_GT(picture.pixelColor(52, 0).lightness(), picture.pixelColor(52, 99).lightness());
  // The scan leaves out four pixels on each side for the bevel. ASSERT stops at the first pixel
  // that differs, which avoids thousands of failure messages for one drawn caption.
  for (int y = 4; y < 96; ++y) {
    for (int x = 4; x < 101; ++x) {
      ASSERT_EQ(picture.pixelColor(x, y), face) << "something drawn at " << x << "," << y;
    }
  }
  EXPECT_EQ(panel->Caption(), "Caption that must not show");
}

// The pointers do not own the buttons, so a RadioPanels must not be used after its form is gone.
// The map is sorted by name, which gives CheckedOnes a fixed order.
struct RadioPanels {
  std::map<std::string, TRadioButton*> radios;
};

// Builds two separate groups: buttons 1 to 3 in Panel2 and 4 and 5 in Panel3. RadioButton3 and
// RadioButton4 start checked, one in each group.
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

// Lists the checked names in map order with a space between them, so the starting state reads
// "RadioButton3 RadioButton4". With nothing checked the result is empty.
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
  // The steps share one form and each starts from the state the last one left, so their order
  // matters. Unchecking RadioButton2, for example, empties Panel2, and the last step then checks a
  // button in a group that has none.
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
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    panels.radios.at(s.radio)->SetChecked(s.checked);
    EXPECT_EQ(CheckedOnes(panels), s.expected);
  }
}

using RadioButtonShown = ShownForm;

// Hiding a button takes it off the screen but not out of its group. It keeps its check while
// hidden, loses it when another member is clicked, and does not get it back on being shown again.
TEST_F(RadioButtonShown, HiddenFromCodeKeepsItsGroup) {
  RadioPanels panels = MakeRadioPanels(Form());
  Show();
  TRadioButton* thick = panels.radios.at("RadioButton2");
  thick->SetChecked(true);
  thick->SetVisible(false);
  EXPECT_FALSE(thick->Visible());
  EXPECT_FALSE(thick->Widget()->isVisible());
  EXPECT_TRUE(thick->Checked()) << "hiding does not change the check";
  // A click on a visible member still clears the hidden one.
  QTest::mouseClick(panels.radios.at("RadioButton1")->Widget(), Qt::LeftButton);
  // RadioButton4 sits in the other panel, so the click leaves its check alone.
  EXPECT_EQ(CheckedOnes(panels), "RadioButton1 RadioButton4");
  thick->SetVisible(true);
  EXPECT_TRUE(thick->Visible());
  EXPECT_TRUE(thick->Widget()->isVisible());
  EXPECT_FALSE(thick->Checked());
}

// A bar that records, inside each OnChange, the position it then reads.
struct RecordedBar {
  // Made by the parent control; this is only a pointer to it.
  TScrollBar* bar;
  std::vector<int> seen;
};

// Lays the bar out along its direction, 201 pixels long and 16 thick. No handler is attached here,
// because the result is returned by value and Record needs the address of the caller's own
// variable.
RecordedBar MakeBar(TWinControl& parent, TScrollBarKind kind, int min, int max, int position) {
  RecordedBar made{parent.Make<TScrollBar>("sbTest", kind), {}};
  if (kind == sbHorizontal) {
    made.bar->SetBounds(40, 17, 201, 16);
  } else {
    made.bar->SetBounds(17, 48, 16, 201);
  }
  made.bar->SetParams(min, max, position);
  return made;
}

// The handler refers to the caller's RecordedBar itself, so that object must stay in place and
// outlive any further change of the bar. Reading Position() inside the handler proves that the new
// value is stored before OnChange runs.
void Record(RecordedBar& recorded) {
  recorded.bar->OnChange = [&recorded](TObject*) {
    recorded.seen.push_back(recorded.bar->Position());
  };
}

// The second SetParams changes both limits and the position while a handler is attached, and must
// still not call it. Only the stored values may differ afterwards.
TEST(ScrollBar, DesignValuesRunNoHandler) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  RecordedBar recorded = MakeBar(form, sbHorizontal, 2000, 32000, 3607);
  Record(recorded);
  recorded.bar->SetParams(700, 2400, 1710);
  EXPECT_TRUE(recorded.seen.empty());
  EXPECT_EQ(recorded.bar->Min(), 700);
  EXPECT_EQ(recorded.bar->Max(), 2400);
  EXPECT_EQ(recorded.bar->Position(), 1710);
}

TEST(ScrollBar, PositionKeptWithinMinAndMaxAndOnChangeOnlyOnARealChange) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  RecordedBar recorded = MakeBar(form, sbVertical, 2000, 32000, 3615);
  Record(recorded);
  // Each step starts where the last one ended. After 40000 has been cut to 32000, asking for 32001
  // gives 32000 again, so the limited value is the same and no handler runs.
  const struct {
    const char* name;
    int set;
    int position;
    std::vector<int> seen;
  } steps[] = {
      {"the same position runs nothing", 3615, 3615, {}},
      {"a change runs OnChange, which reads the new position", 4000, 4000, {4000}},
      {"above Max stops at Max", 40000, 32000, {32000}},
      {"above Max again: no change, no handler", 32001, 32000, {}},
      {"below Min stops at Min", -5, 2000, {2000}},
      {"Min again: no change, no handler", 2000, 2000, {}},
      {"one step", 2001, 2001, {2001}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    recorded.seen.clear();
    recorded.bar->SetPosition(s.set);
    EXPECT_EQ(recorded.bar->Position(), s.position);
    EXPECT_EQ(recorded.seen, s.seen);
  }
}

using ScrollBarShown = ShownForm;

// A click in the trough moves by one, just like an arrow, so 3607 becomes 3608 or 3606. At a limit
// the position cannot change, and the handler must stay silent.
TEST_F(ScrollBarShown, ArrowsAndTroughMoveByOneAndNothingAtTheLimits) {
  const struct {
    const char* name;
    TScrollBarKind kind;
    int start;
    QStyle::SubControl part;
    std::vector<int> seen;
  } cases[] = {
      {"right arrow", sbHorizontal, 3607, QStyle::SC_ScrollBarAddLine, {3608}},
      {"left arrow", sbHorizontal, 3607, QStyle::SC_ScrollBarSubLine, {3606}},
      {"trough right of the thumb", sbHorizontal, 3607, QStyle::SC_ScrollBarAddPage, {3608}},
      {"trough left of the thumb", sbHorizontal, 3607, QStyle::SC_ScrollBarSubPage, {3606}},
      {"down arrow", sbVertical, 3615, QStyle::SC_ScrollBarAddLine, {3616}},
      {"up arrow", sbVertical, 3615, QStyle::SC_ScrollBarSubLine, {3614}},
      {"right arrow at Max", sbHorizontal, 32000, QStyle::SC_ScrollBarAddLine, {}},
      {"left arrow at Min", sbHorizontal, 2000, QStyle::SC_ScrollBarSubLine, {}},
      {"down arrow at Max", sbVertical, 32000, QStyle::SC_ScrollBarAddLine, {}},
      {"up arrow at Min", sbVertical, 2000, QStyle::SC_ScrollBarSubLine, {}},
  };
  Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bar each time; its panel is shown once the bar is in it, as at start.
    auto* panel = Form().Make<TPanel>("pnlCalibrate");
    panel->SetBounds(8, 8, 265, 265);
    RecordedBar recorded = MakeBar(*panel, c.kind, 2000, 32000, c.start);
    Record(recorded);
    panel->SetVisible(true);
    const QRect part = PartOf(*recorded.bar, c.part);
    // An empty rectangle has no real centre, so a click there would test nothing.
    ASSERT_FALSE(part.isEmpty());
    QTest::mouseClick(recorded.bar->Widget(), Qt::LeftButton, {}, part.center());
    EXPECT_EQ(recorded.seen, c.seen);
    // A row without an expected change must end where it started; any other row ends at the last
    // recorded value.
    EXPECT_EQ(recorded.bar->Position(), c.seen.empty() ? c.start : c.seen.back());
    // The next row puts its panel at the same place, so this one is hidden first.
    panel->SetVisible(false);
  }
}

// Presses on the middle of the thumb, moves 40 pixels to the right and checks the position before
// letting go. The exact value depends on the style's thumb size, so the test only asks for more
// than the starting 100.
TEST_F(ScrollBarShown, ThumbDragUpdatesWhileDragging) {
  RecordedBar recorded = MakeBar(Form(), sbHorizontal, 70, 400, 100);
  Record(recorded);
  Show();
  QWidget* bar = recorded.bar->Widget();
  const QPoint grip = PartOf(*recorded.bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, {}, grip);
  // The event is built by hand to say that the left button is held during the move while no button
  // caused it, which is how Qt describes a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 0)),
                   QPointF(bar->mapToGlobal(grip + QPoint(40, 0))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(bar, &move);
  ASSERT_FALSE(recorded.seen.empty()) << "the position follows the thumb before the release";
  EXPECT_GT(recorded.bar->Position(), 100);
  EXPECT_EQ(recorded.seen.back(), recorded.bar->Position());
  // Counted before the release, so that an extra OnChange on letting go would show up as a larger
  // number.
  const std::size_t whileDragging = recorded.seen.size();
  QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(40, 0));
  EXPECT_EQ(recorded.seen.size(), whileDragging) << "the release itself changes nothing";
}

// Compares where the thumb is drawn at both ends, because a bar with its minimum at the bottom
// would still report correct positions.
TEST_F(ScrollBarShown, VerticalMinimumAtTheTop) {
  RecordedBar recorded = MakeBar(Form(), sbVertical, 2000, 32000, 2000);
  Show();
  const int topAtMin = PartOf(*recorded.bar, QStyle::SC_ScrollBarSlider).top();
  recorded.bar->SetPosition(32000);
  const int topAtMax = PartOf(*recorded.bar, QStyle::SC_ScrollBarSlider).top();
  EXPECT_LT(topAtMin, topAtMax);
  // QRect::bottom() is the last row inside the arrow, so adding one gives the first row below it.
  // At the minimum the thumb may start no lower than that.
  EXPECT_LE(topAtMin, PartOf(*recorded.bar, QStyle::SC_ScrollBarSubLine).bottom() + 1);
}

// The hint text and the switch are kept apart: turning ShowHint off empties the Qt tooltip, but
// Hint() still returns the text.
TEST(Hint, ShownAsATooltipOnlyWhereShowHintIsOn) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  auto* button = form.Make<TButton>("btnExit");
  button->SetHint("Exit from the program");
  EXPECT_TRUE(button->Widget()->toolTip().isEmpty()) << "a hint alone is not shown";
  button->SetShowHint(true);
  EXPECT_EQ(button->Widget()->toolTip(), QStringLiteral("Exit from the program"));
  button->SetShowHint(false);
  EXPECT_TRUE(button->Widget()->toolTip().isEmpty());
  EXPECT_EQ(button->Hint(), "Exit from the program");
}

using TabOrderTest = ShownForm;

// Tab orders count within each parent. The form's order is btnPrint 0, btnMainMenu 1, pnlCalibrate
// 2 and Panel2 3, and a panel's place is taken by its own controls in their order.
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
  // Order 1 would put the edit ahead of both scroll bars, so its absence from the expected list
  // shows that being disabled leaves it out.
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

  // Reads the order the form works out itself, which can be compared even before the form is
  // shown.
  auto sequence = [this] {
    std::vector<std::string> names;
    for (TControl* control : Form().TabSequence()) {
      names.push_back(control->Name());
    }
    return names;
  };
  // Notes the focused widget before each press, so the list begins with the current stop. After as
  // many presses as there are stops, the focus is back where it began.
  auto pressTab = [](std::size_t times) {
    std::vector<std::string> visited;
    for (std::size_t press = 0; press < times; ++press) {
      QWidget* focus = QApplication::focusWidget();
      // Without a focused widget there is nothing to send the key to, so the failure is reported
      // and the walk ends early.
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

  // The focus has just come back to btnPrint, so the second walk starts at the same stop as the
  // first.
  first->SetChecked(true);
  const std::vector<std::string> moved = {"btnPrint", "btnMainMenu", "vsbDotsPerInchVer",
                                          "hsbDotsPerInchHor", "RadioButton1"};
  EXPECT_EQ(sequence(), moved) << "the stop follows the check";
  EXPECT_EQ(pressTab(moved.size()), moved);
}

}  // namespace
