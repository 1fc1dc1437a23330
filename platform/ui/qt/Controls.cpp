/*
 * Implements the controls as thin wrappers over Qt widgets. Captions, text, checked state, range
 * and position are read back from the widget, so there is no second copy to keep in step. Each
 * control's constructor makes its widget under the parent's and hands it to TControl. User actions
 * arrive as Qt signals and reach the handlers through Fire, which passes standard exceptions to
 * Application. Two flags mark changes made by code: clickingFromCode_ lets a click through that
 * would otherwise be dropped, and designing_ holds OnChange back.
 */
#include "Controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cassert>

#include "Application.h"
#include "Forms.h"
#include "InstalledFaces.h"

namespace {

// Without a parent the result is null, which makes the new widget a top-level window in Qt.
QWidget* ParentWidget(TWinControl* parent) {
  return parent ? parent->Widget() : nullptr;
}

QColor ToQColor(TColor color) {
  switch (color) {
    case clBlack:
      return Qt::black;
    case clGray:
      return QColor(0x80, 0x80, 0x80);
    case clWindowText:
      break;
  }
  // Reached for clWindowText and for values the switch does not list.
  return QPalette().color(QPalette::WindowText);
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// Keeps its size fitted to its text, also when the font comes from a parent later on.
class AutoSizeLabel : public QLabel {
 public:
  explicit AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    // Qt would otherwise guess the format, and a caption holding markup would be rendered instead
    // of shown as typed.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  void Fit() { resize(sizeHint()); }

 protected:
  void changeEvent(QEvent* event) override {
    // The base class goes first so that the size hint Fit reads already reflects the new font.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
      Fit();
    }
  }
};

bool IsPlainKey(const QKeyEvent* event) {
  // Enter on the keypad carries KeypadModifier, so it passes as plain; Ctrl or Alt leaves a bit
  // set and fails.
  return (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

// Enter clicks the focused button as Space does, at once and once a press.
class PushButton : public QPushButton {
 public:
  explicit PushButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !IsPlainKey(event)) {
      QPushButton::keyPressEvent(event);
      return;
    }
    if (!event->isAutoRepeat()) {
      click();
    }
    // Accepted for repeats too, so a held Enter is used up here and does not travel on to the
    // parent.
    event->accept();
  }
};

// The keys move the position the way the bar is drawn: Right and Down towards the maximum,
// Left and Up towards the minimum, whatever the orientation (Qt swaps Left and Right on
// scroll bars).
class ScrollBar : public QScrollBar {
 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!IsPlainKey(event)) {
      // An ignored key goes on to the parent widget, and Qt's own scroll bar handling is skipped.
      event->ignore();
      return;
    }
    SliderAction action = SliderNoAction;
    switch (event->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
      case Qt::Key_Left:
      case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
      case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
      case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
      case Qt::Key_End:
        action = SliderToMaximum;
        break;
      case Qt::Key_Home:
        action = SliderToMinimum;
        break;
      default:
        event->ignore();
        return;
    }
    // Goes through the slider's value, so OnChange follows as it does for a drag. At the maximum,
    // Right leaves the value alone and no signal is sent.
    triggerAction(action);
    event->accept();
  }
};

}  // namespace

TControl::TControl(TWinControl* parent, std::string name, QWidget* widget)
    : name_(std::move(name)), parent_(parent), widget_(widget) {
  assert(widget_ != nullptr);
  // Lets the widget be found by the control's name through Qt's object lookup.
  widget_->setObjectName(FromUtf8(name_));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

int TControl::Left() const {
  return widget_->x();
}
int TControl::Top() const {
  return widget_->y();
}
int TControl::Width() const {
  return widget_->width();
}
int TControl::Height() const {
  return widget_->height();
}

bool TControl::Visible() const {
  // A child that was not hidden itself counts as visible even while its window is not on screen.
  return !widget_->isHidden();
}

void TControl::SetVisible(bool visible) {
  widget_->setVisible(visible);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  ApplyHint();
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  ApplyHint();
}

void TControl::ApplyHint() {
  // hint_ survives while hints are off, so turning them on again brings the text back; an empty
  // tooltip shows nothing.
  widget_->setToolTip(showHint_ ? FromUtf8(hint_) : QString());
}

void TControl::SetTabOrder(int order) {
  // Only recorded here: it takes effect at the next ApplyTabOrder, where a negative order leaves
  // the control out.
  tabOrder_ = order;
}

void TControl::SetFont(const TFontSpec& font) {
  font_ = font;
  ownFont_ = true;
  // Starts from the widget's present palette, so the roles not set below keep their colours.
  QPalette palette = widget_->palette();
  const QColor color = ToQColor(font.Color);
  // Only the enabled looks: a disabled control keeps the style's greyed text.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::ButtonText, color);
    palette.setColor(group, QPalette::Text, color);
  }
  widget_->setPalette(palette);
  widget_->setFont(ScreenFont(font.Name, font.Height));
}

const TFontSpec& TControl::Font() const {
  static const TFontSpec kDefault;
  if (ownFont_ || parent_ == nullptr) {
    // kDefault is static because a reference is returned and must outlive the call.
    return ownFont_ ? font_ : kDefault;
  }
  return parent_->Font();
}

void TControl::Fire(const TNotifyEvent& event) {
  if (!event) {
    return;
  }
  try {
    event(this);
  } catch (const std::exception& error) {
    // Other exception types are not caught and leave Fire.
    Application->HandleException(error);
  }
}

namespace {

// Appends the container's tab stops to the chain, depth first. With buttons at 0 and 2 and a panel
// at 1 holding edits at 0 and 1, the chain is first button, both edits, second button. A panel
// with a negative order takes its whole content out.
void CollectTabChain(const TWinControl& container, std::vector<QWidget*>& chain) {
  std::vector<TControl*> ordered;
  for (const auto& child : container.Children()) {
    if (child->TabOrder() >= 0) {
      ordered.push_back(child.get());
    }
  }
  // Stable, so controls with the same order keep the sequence of Children().
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* control : ordered) {
    if (auto* inner = dynamic_cast<TWinControl*>(control)) {
      CollectTabChain(*inner, chain);
    } else if (control->Widget()->focusPolicy() & Qt::TabFocus) {
      // The focus policy is read as it is at this moment: a disabled edit, or a radio button whose
      // group has another one checked, is not added.
      chain.push_back(control->Widget());
    }
  }
}

}  // namespace

// Links the collected widgets pair by pair and returns the first stop, or null when there is none.
// Changes to orders or children need another call.
QWidget* TWinControl::ApplyTabOrder() {
  std::vector<QWidget*> chain;
  CollectTabChain(*this, chain);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  }
  return chain.empty() ? nullptr : chain.front();
}

TButton::TButton(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new PushButton(ParentWidget(parent))) {
  auto* button = static_cast<QPushButton*>(Widget());
  // In a dialog, an auto-default button could be clicked by Enter pressed in another field.
  button->setAutoDefault(false);
  // A click from the user counts only if its window stayed shown from the press on: a mnemonic
  // clicks a moment after its key, and a press may be queued while another window takes over.
  QObject::connect(button, &QPushButton::pressed, button,
                   [this] { pressedAt_ = TForm::VisibilityChanges(); });
  QObject::connect(button, &QPushButton::clicked, button, [this, button] {
    // The count catches what isVisible misses, a window hidden and shown again. If it was 4 at the
    // press and another form's appearance made it 5, the click is dropped.
    const bool stillShown = button->isVisible() && pressedAt_ == TForm::VisibilityChanges();
    if (clickingFromCode_ || stillShown) {
      Fire(OnClick);
    }
  });
}

void TButton::SetCaption(const std::string& caption) {
  static_cast<QPushButton*>(Widget())->setText(FromUtf8(caption));
}

std::string TButton::Caption() const {
  return static_cast<QPushButton*>(Widget())->text().toStdString();
}

void TButton::Click() {
  // Lets the click count even when the button is not on screen. Qt's click() returns after the
  // handler has run, so the flag covers the whole call; a disabled button still ignores it.
  clickingFromCode_ = true;
  static_cast<QPushButton*>(Widget())->click();
  clickingFromCode_ = false;
}

TLabel::TLabel(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new AutoSizeLabel(ParentWidget(parent))) {}

void TLabel::SetCaption(const std::string& caption) {
  auto* label = static_cast<AutoSizeLabel*>(Widget());
  label->setText(FromUtf8(caption));
  // After setText, because the size hint is worked out from the new text.
  label->Fit();
}

std::string TLabel::Caption() const {
  return static_cast<QLabel*>(Widget())->text().toStdString();
}

TEdit::TEdit(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QLineEdit(ParentWidget(parent))) {}

void TEdit::SetText(const std::string& text) {
  static_cast<QLineEdit*>(Widget())->setText(FromUtf8(text));
}

std::string TEdit::Text() const {
  return static_cast<QLineEdit*>(Widget())->text().toStdString();
}

void TEdit::SetEnabled(bool enabled) {
  Widget()->setEnabled(enabled);
  // Without focus the edit is also left out when ApplyTabOrder collects the tab stops.
  Widget()->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

bool TEdit::Enabled() const {
  // Also false while a parent widget is disabled, whatever was set here.
  return Widget()->isEnabled();
}

TPanel::TPanel(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new QFrame(ParentWidget(parent))) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
}

namespace {

// A panel's radio buttons are one stop of the Tab key, at the checked one (any of them while
// none is checked); the arrow keys move within the group.
void KeepTabStopOnChecked(QWidget* panel) {
  // Direct children only: Qt groups auto-exclusive buttons by parent, so those in a nested panel
  // are a group of their own.
  const QList<QRadioButton*> radios =
      panel->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  const bool anyChecked = std::any_of(radios.begin(), radios.end(),
                                      [](QRadioButton* radio) { return radio->isChecked(); });
  for (QRadioButton* radio : radios) {
    // With three buttons and the second checked, the second gets StrongFocus and the others
    // ClickFocus, which Tab passes over.
    radio->setFocusPolicy(!anyChecked || radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace

TRadioButton::TRadioButton(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QRadioButton(ParentWidget(parent))) {
  auto* radio = static_cast<QRadioButton*>(Widget());
  // Without a parent there is no group to keep in step.
  if (radio->parentWidget() == nullptr) {
    return;
  }
  // A new unchecked button joining a group with a checked one must give up its tab stop at once,
  // before any toggle.
  KeepTabStopOnChecked(radio->parentWidget());
  // Checking one button toggles another off, so this may run twice; it recomputes the whole group,
  // and the last run leaves the right state.
  QObject::connect(radio, &QRadioButton::toggled, radio,
                   [radio] { KeepTabStopOnChecked(radio->parentWidget()); });
}

void TRadioButton::SetCaption(const std::string& caption) {
  static_cast<QRadioButton*>(Widget())->setText(FromUtf8(caption));
}

std::string TRadioButton::Caption() const {
  return static_cast<QRadioButton*>(Widget())->text().toStdString();
}

bool TRadioButton::Checked() const {
  return static_cast<QRadioButton*>(Widget())->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
  auto* radio = static_cast<QRadioButton*>(Widget());
  // Only clearing a checked button needs the detour. Checking one goes straight to Qt, which
  // clears the others.
  if (!checked && radio->isChecked()) {
    // Qt keeps the checked member of an exclusive group checked; step outside the group.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    // Back in the group with nothing checked, so the next button checked clears its siblings as
    // usual.
    radio->setAutoExclusive(true);
    return;
  }
  radio->setChecked(checked);
}

TScrollBar::TScrollBar(TWinControl* parent, std::string name, TScrollBarKind kind)
    : TControl(parent, std::move(name),
               new ScrollBar(kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical,
                             ParentWidget(parent))),
      kind_(kind) {
  auto* bar = static_cast<QScrollBar*>(Widget());
  bar->setSingleStep(1);
  bar->setPageStep(1);
  // Makes valueChanged follow the thumb during a drag instead of waiting for its release.
  bar->setTracking(true);
  // Qt's scroll bars take no focus by default, so neither Tab nor the keys handled above would
  // reach this one.
  bar->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int) {
    // valueChanged comes for user and code changes alike; the flag singles out those made by
    // SetParams.
    if (!designing_) {
      Fire(OnChange);
    }
  });
}

void TScrollBar::SetParams(int min, int max, int position) {
  auto* bar = static_cast<QScrollBar*>(Widget());
  // Set before the range, since setRange may move the value itself: from 50, a range of 0 to 10
  // forces it to 10 and signals before setValue runs.
  designing_ = true;
  bar->setRange(min, max);
  // After the range, or the old one would clamp it: with 0 to 99 still in force, 150 would become
  // 99.
  bar->setValue(position);
  designing_ = false;
}

int TScrollBar::Min() const {
  return static_cast<QScrollBar*>(Widget())->minimum();
}
int TScrollBar::Max() const {
  return static_cast<QScrollBar*>(Widget())->maximum();
}
int TScrollBar::Position() const {
  return static_cast<QScrollBar*>(Widget())->value();
}

void TScrollBar::SetPosition(int position) {
  // Qt clamps the value to the range and signals only a real change, so OnChange stays quiet when
  // the position is the same.
  static_cast<QScrollBar*>(Widget())->setValue(position);
}
