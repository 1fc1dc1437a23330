// Thousands of random user actions on the four real windows, some of them queued in bursts
// before any is handled, with the program's rules checked after every one. The seed is fixed
// (KORVANE_EVENT_SEED chooses another) and is printed with any failure.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ActiveWindow.h"
#include "Application.h"
#include "Dialogs.h"
#include "PrintCommandScope.h"
#include "ScrollBarParts.h"
#include "ShellWindows.h"
#include "TenthsToText.h"
#include "TestSession.h"
#include "UiTestingHooks.h"
#include "qt/ControlWidget.h"

namespace {

constexpr int kActions = 4000;
constexpr unsigned kDefaultSeed = 20261218;

unsigned Seed() {
  const char* chosen = std::getenv("KORVANE_EVENT_SEED");
  return chosen != nullptr && *chosen != '\0'
             ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10))
             : kDefaultSeed;
}

std::vector<TForm*> FourWindows() {
  return {frmMain, frmCalibrate, frmAltitude, frmAzimuth};
}

void CollectControls(const TWinControl& container, std::vector<TControl*>& controls) {
  for (const auto& child : container.Children()) {
    controls.push_back(child.get());
    if (auto* inner = dynamic_cast<const TWinControl*>(child.get())) {
      CollectControls(*inner, controls);
    }
  }
}

// A bar with the text it writes, and whether its change handler ever ran: until then the text
// is the design text, without the leading blanks of the six-character form.
struct WatchedBar {
  std::string name;
  TScrollBar* bar;
  TEdit* edit;
  int designPosition;
  std::string designText;
  bool changed = false;
};

// One run of the program: the four windows with the menu shown, as after start.
class ProgramRun {
 public:
  ProgramRun() {
    for (const ToolWindow& tool : ToolWindows()) {
      Watch(tool.name, tool.hsbDotsPerInchHor, tool.edtDpiHor);
      Watch(tool.name, tool.vsbDotsPerInchVer, tool.edtDpiVer);
    }
    Watch("frmAltitude", frmAltitude->hsbWidth, frmAltitude->edtWidth);
    Watch("frmAltitude", frmAltitude->vsbLength, frmAltitude->edtLength);
    frmMain->SetVisible(true);
    EXPECT_TRUE(MakeActive(WidgetOf(*frmMain)));
  }

  TestSession& Session() { return session_; }
  std::vector<WatchedBar>& Bars() { return *bars_; }

 private:
  void Watch(const std::string& window, TScrollBar* bar, TEdit* edit) {
    bars_->push_back({window + "." + bar->Name(), bar, edit, bar->Position(), edit->Text()});
    const std::size_t index = bars_->size() - 1;
    TNotifyEvent handler = bar->OnChange;
    auto bars = bars_;
    bar->OnChange = [bars, index, handler](TObject* sender) {
      (*bars)[index].changed = true;
      handler(sender);
    };
  }

  TestSession session_;
  std::shared_ptr<std::vector<WatchedBar>> bars_ = std::make_shared<std::vector<WatchedBar>>();
};

class RandomUser {
 public:
  explicit RandomUser(unsigned seed) : random_(seed) {}

  // Does one action, or a burst of them, and says what it did.
  std::string Act() {
    static const struct {
      int weight;
      std::string (RandomUser::*act)();
    } kActs[] = {
        {22, &RandomUser::Click},
        {16, &RandomUser::Mnemonic},
        {24, &RandomUser::Key},
        {8, &RandomUser::Drag},
        {10, &RandomUser::Burst},
        {3, &RandomUser::CloseWindow},
        {5, &RandomUser::ChangeDialogAnswer},
        {6, &RandomUser::Wait},
        {6, &RandomUser::ClickWhatIsShown},
    };
    int choice = Below(100);
    for (const auto& a : kActs) {
      if (choice < a.weight) {
        return (this->*a.act)();
      }
      choice -= a.weight;
    }
    return Wait();
  }

  void SetSession(TestSession* session) { session_ = session; }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <class T>
  T Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

  static TForm* Shown() {
    for (TForm* form : FourWindows()) {
      if (form->Visible()) {
        return form;
      }
    }
    return frmMain;
  }

  // Mostly the window on screen; now and then one hidden, as a click queued for it would land.
  TForm* Target() { return Below(10) < 8 ? Shown() : Pick(FourWindows()); }

  // Leaving the program (Exit, closing the menu) is tried now and then only, so that each run
  // of the program gets far enough.
  bool Leave() { return Below(10) == 0; }

  std::vector<TControl*> Controls(TForm* form) {
    std::vector<TControl*> controls;
    CollectControls(*form, controls);
    if (!Leave()) {
      std::erase(controls, frmMain->btnExit);
    }
    return controls;
  }

  TControl* AnyControl(TForm* form) { return Pick(Controls(form)); }

  TForm* CloseTarget() {
    TForm* form = Target();
    return form != frmMain || Leave()
               ? form
               : Pick(std::vector<TForm*>{frmCalibrate, frmAltitude, frmAzimuth});
  }

  QPoint AnyPoint(const QWidget* widget) {
    return {Below(std::max(1, widget->width())), Below(std::max(1, widget->height()))};
  }

  static std::string Where(const TControl* control) {
    const QWidget* window = WidgetOf(*control)->window();
    return window->objectName().toStdString() + "." + control->Name();
  }

  // Through the window system when the window is on screen: the click lands on whatever is
  // at that point. Straight to the control otherwise.
  std::string Click() {
    TForm* form = Target();
    TControl* control = AnyControl(form);
    QWidget* widget = WidgetOf(*control);
    const QPoint point = AnyPoint(widget);
    if (form->Visible() && widget->isVisible()) {
      QWindow* window = WidgetOf(*form)->windowHandle();
      QTest::mouseClick(window, Qt::LeftButton, {},
                        window->mapFromGlobal(widget->mapToGlobal(point)));
    } else {
      QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    }
    return "click " + Where(control);
  }

  std::string ClickWhatIsShown() {
    std::vector<TButton*> buttons;
    for (TControl* control : Controls(Shown())) {
      if (auto* button = dynamic_cast<TButton*>(control)) {
        buttons.push_back(button);
      }
    }
    TButton* button = Pick(buttons);
    QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
    return "click the button " + Where(button);
  }

  static void ToKeyboard(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr) {
      window = WidgetOf(*Shown())->windowHandle();
    }
    QTest::keyClick(window, key, modifiers);
  }

  std::string Mnemonic() {
    static const std::vector<Qt::Key> kLetters = {Qt::Key_C, Qt::Key_A, Qt::Key_Z, Qt::Key_X,
                                                  Qt::Key_T, Qt::Key_M, Qt::Key_P, Qt::Key_E};
    Qt::Key letter = Pick(kLetters);
    if (letter == Qt::Key_X && !Leave()) {
      letter = Qt::Key_E;
    }
    ToKeyboard(letter, Qt::AltModifier);
    return "Alt+" + QKeySequence(letter).toString().toStdString();
  }

  struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  NamedKey AnyKey() {
    static const std::vector<NamedKey> kKeys = {
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},
    };
    return Pick(kKeys);
  }

  std::string Key() {
    const NamedKey k = AnyKey();
    ToKeyboard(k.key, k.modifiers);
    return "key " + QKeySequence(k.key | k.modifiers).toString().toStdString();
  }

  // The thumb of one of the window's bars, pressed, moved and let go.
  std::string Drag() {
    std::vector<TControl*> controls;
    CollectControls(*Shown(), controls);
    std::vector<TScrollBar*> bars;
    for (TControl* control : controls) {
      if (auto* bar = dynamic_cast<TScrollBar*>(control)) {
        bars.push_back(bar);
      }
    }
    if (bars.empty()) {
      return Key();  // the menu has no bar
    }
    TScrollBar* bar = Pick(bars);
    QWidget* widget = WidgetOf(*bar);
    QWindow* window = widget->window()->windowHandle();
    const QPoint grip = window->mapFromGlobal(
        widget->mapToGlobal(PartOf(*bar, QStyle::SC_ScrollBarSlider).center()));
    const int distance = Below(241) - 120;
    const QPoint moved =
        grip + (bar->Kind() == sbHorizontal ? QPoint(distance, 0) : QPoint(0, distance));
    // The pointer stays over the window.
    const QPoint to(std::clamp(moved.x(), 0, window->width() - 1),
                    std::clamp(moved.y(), 0, window->height() - 1));
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, (grip + to) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    return "drag " + Where(bar) + " by " + std::to_string(distance);
  }

  static void Post(QWidget* widget, QEvent* event) { QCoreApplication::postEvent(widget, event); }

  // Several actions queued before any is handled, as the window system hands over a fast
  // burst of input; the mnemonics among them are pressed at once, each clicking later.
  std::string Burst() {
    std::ostringstream said;
    said << "burst:";
    const int count = 2 + Below(5);
    for (int i = 0; i < count; ++i) {
      const int kind = Below(4);
      if (kind == 0) {
        TControl* control = AnyControl(Target());
        QWidget* widget = WidgetOf(*control);
        const QPointF point = AnyPoint(widget);
        const QPointF global = widget->mapToGlobal(point);
        Post(widget, new QMouseEvent(QEvent::MouseButtonPress, point, global, Qt::LeftButton,
                                     Qt::LeftButton, Qt::NoModifier));
        Post(widget, new QMouseEvent(QEvent::MouseButtonRelease, point, global, Qt::LeftButton,
                                     Qt::NoButton, Qt::NoModifier));
        said << " click " << Where(control) << ";";
      } else if (kind == 1) {
        QWidget* focus = QApplication::focusWidget();
        const NamedKey k = AnyKey();
        if (focus != nullptr) {
          Post(focus, new QKeyEvent(QEvent::KeyPress, k.key, k.modifiers));
          Post(focus, new QKeyEvent(QEvent::KeyRelease, k.key, k.modifiers));
        }
        said << " key " << QKeySequence(k.key | k.modifiers).toString().toStdString() << ";";
      } else if (kind == 2) {
        said << " " << Mnemonic() << ";";
      } else {
        TForm* form = CloseTarget();
        Post(WidgetOf(*form), new QCloseEvent);
        said << " close " << form->Name() << ";";
      }
    }
    QCoreApplication::processEvents();
    return said.str();
  }

  // As the window system closes a window (its close box, or a keyboard shortcut of its own).
  std::string CloseWindow() {
    TForm* form = CloseTarget();
    if (QWindow* window = WidgetOf(*form)->windowHandle()) {
      window->close();
    } else {
      QCloseEvent close;  // never shown yet, so it has no window of the window system's
      QApplication::sendEvent(WidgetOf(*form), &close);
    }
    return "window system closes " + form->Name();
  }

  std::string ChangeDialogAnswer() {
    if (Below(3) == 0) {
      session_->CancelDialog();
      return "print dialogs cancelled from now on";
    }
    const int copies = 1 + Below(2);
    const bool collate = Below(2) == 0;
    session_->AnswerDialog(copies, collate);
    return "print dialogs confirmed with " + std::to_string(copies) + " copies" +
           (collate ? ", collated" : "");
  }

  // Long enough, now and then, for the mnemonics' clicks to follow.
  std::string Wait() {
    const int ms = Below(120);
    QTest::qWait(ms);
    return "wait " + std::to_string(ms) + " ms";
  }

  std::mt19937 random_;
  TestSession* session_ = nullptr;
};

// The rules that hold whatever the user does, checked between two actions.
// How far the recording has been read, and the jobs seen whole so far.
struct JobsRead {
  std::size_t line = 0;
  int whole = 0;
};

std::string BrokenRule(ProgramRun& run, JobsRead& jobs) {
  int shown = 0;
  for (TForm* form : FourWindows()) {
    shown += form->Visible() ? 1 : 0;
  }
  if (shown != 1) {
    return std::to_string(shown) + " of the four windows are visible";
  }
  for (const WatchedBar& b : run.Bars()) {
    const int position = b.bar->Position();
    const std::string text = b.edit->Text();
    const bool design = !b.changed && position == b.designPosition && text == b.designText;
    if (text != TenthsToText(position) && !design) {
      return b.name + " stands at " + std::to_string(position) + " but its text reads '" + text +
             "'";
    }
  }
  const int length = frmAltitude->vsbLength->Position();
  if (frmAltitude->RadioButton2->Visible() != (length >= 1200)) {
    return "\"All thick\" is " + std::string(frmAltitude->RadioButton2->Visible() ? "" : "not ") +
           "offered at a length of " + std::to_string(length);
  }
  if (length < 1200 && frmAltitude->RadioButton2->Checked()) {
    return "\"All thick\" is checked at a length of " + std::to_string(length);
  }
  if (TPrintCommandScope::Busy()) {
    return "a print command is still running";
  }
  const std::vector<std::string>& lines = run.Session().Recording().Lines();
  bool inJob = false;
  for (; jobs.line < lines.size(); ++jobs.line) {
    const std::string& line = lines[jobs.line];
    if (line.rfind("job ", 0) == 0) {
      if (inJob) {
        return "a job began inside another: " + line;
      }
      inJob = true;
    } else if (line == "end") {
      if (!inJob) {
        return "a job ended without its beginning";
      }
      inJob = false;
      ++jobs.whole;
    } else if (line == "abort") {
      return "a job was abandoned";
    } else if (!inJob) {
      return "drawing outside a job: " + line;
    }
  }
  if (inJob) {
    return "a job was left open";
  }
  if (!run.Session().Errors().empty()) {
    return "an error was shown: " + run.Session().Errors().front();
  }
  return {};
}

TEST(RandomEvents, EveryRuleHoldsAfterEveryAction) {
  const unsigned seed = Seed();
  SCOPED_TRACE("seed " + std::to_string(seed) + " (KORVANE_EVENT_SEED=" + std::to_string(seed) +
               " repeats this run)");
  RandomUser user(seed);
  std::deque<std::string> recent;
  std::string twoShown;
  testing_hooks::SetVisibilityObserver([&twoShown](TForm* form, bool visible) {
    int shown = 0;
    for (TForm* window : FourWindows()) {
      shown += window->Visible() ? 1 : 0;
    }
    if (shown > 1 && twoShown.empty()) {
      twoShown = (visible ? "showing " : "hiding ") + form->Name() + " left " +
                 std::to_string(shown) + " windows visible";
    }
  });
  auto run = std::make_unique<ProgramRun>();
  user.SetSession(&run->Session());
  JobsRead jobs;
  int jobsWhole = 0;
  int runs = 1;
  for (int action = 1; action <= kActions; ++action) {
    recent.push_back(user.Act());
    if (recent.size() > 12) {
      recent.pop_front();
    }
    QCoreApplication::processEvents();
    std::string broken = twoShown.empty() ? BrokenRule(*run, jobs) : twoShown;
    if (!broken.empty()) {
      std::ostringstream last;
      for (const std::string& said : recent) {
        last << "\n  " << said;
      }
      ADD_FAILURE() << "seed " << seed << ", run " << runs << ", action " << action << ": "
                    << broken << "\nthe last actions:" << last.str();
      break;
    }
    if (Application->Terminated()) {
      // Exit, or the main window closed: the program starts again.
      run.reset();
      run = std::make_unique<ProgramRun>();
      user.SetSession(&run->Session());
      jobsWhole += jobs.whole;
      jobs = {};
      ++runs;
    }
  }
  jobsWhole += jobs.whole;
  run.reset();
  testing_hooks::SetVisibilityObserver({});
  // The actions reached what they are meant to try.
  EXPECT_GT(runs, 1) << "the program was never left, so never restarted";
  EXPECT_GT(jobsWhole, 0) << "nothing was printed";
}

}  // namespace
