#include "Button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ControlWidgets.h"
#include "Forms.h"

namespace {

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
    event->accept();
  }
};

}  // namespace

TButton::TButton(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new PushButton(ParentWidget(parent))) {
  auto* button = static_cast<QPushButton*>(Widget());
  button->setAutoDefault(false);
  // A click from the user counts only if its window stayed shown from the press on: a mnemonic
  // clicks a moment after its key, and a press may be queued while another window takes over.
  QObject::connect(button, &QPushButton::pressed, button,
                   [this] { pressedAt_ = TForm::VisibilityChanges(); });
  QObject::connect(button, &QPushButton::clicked, button, [this, button] {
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
  clickingFromCode_ = true;
  static_cast<QPushButton*>(Widget())->click();
  clickingFromCode_ = false;
}
