#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

#include "Button.h"
#include "Forms.h"
#include "WidgetView.h"

namespace {

// Enter clicks the focused button as Space does, at once and once a press. A mnemonic clicks at
// once too, not a moment later as Qt's does: the keys typed after it are for what it brings up,
// never for the window it leaves.
class PushButton : public QPushButton {
 public:
  explicit PushButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  bool event(QEvent* event) override {
    // The button's one shortcut is its mnemonic, which Qt delivers only while it is enabled.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      click();
      return true;
    }
    return QPushButton::event(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !IsPlainKey(event)) {
      QPushButton::keyPressEvent(event);
      return;
    }
    if (!event->isAutoRepeat()) {
      click();
    }
    event->accept();
  }
};

class ButtonView : public TWidgetView {
 public:
  explicit ButtonView(TButton& button)
      : TWidgetView(button, new PushButton(ParentWidget(button))), button_(button) {
    auto* widget = static_cast<QPushButton*>(Widget());
    widget->setAutoDefault(false);
    // A click from the user counts only if its window stayed shown from the press on: a
    // mnemonic clicks a moment after its key, and a press may be queued while another window
    // takes over.
    QObject::connect(widget, &QPushButton::pressed, widget,
                     [this] { pressedAt_ = TForm::VisibilityChanges(); });
    QObject::connect(widget, &QPushButton::clicked, widget, [this, widget] {
      if (widget->isVisible() && pressedAt_ == TForm::VisibilityChanges()) {
        button_.ClickedOnScreen();
      }
    });
  }
  void Show(TChange what) override {
    auto* widget = static_cast<QPushButton*>(Widget());
    if (what == TChange::Caption && widget != nullptr) {
      widget->setText(FromUtf8(button_.Caption()));
      return;
    }
    TWidgetView::Show(what);
  }

 private:
  TButton& button_;
  unsigned long pressedAt_ = 0;  // the forms' visibility changes counted at the last press
};

}  // namespace

std::unique_ptr<TControlView> MakeButtonView(TButton& button) {
  return std::make_unique<ButtonView>(button);
}
