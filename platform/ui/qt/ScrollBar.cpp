/*
 * Backs a scroll bar control directly with a Qt scroll bar. The widget itself holds range and
 * position, so the getters and setters go straight to it. Its valueChanged signal fires OnChange
 * for keys, mouse and SetPosition alike, but not during SetParams, which holds designing_ up
 * around its changes.
 */
#include "ScrollBar.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "ControlWidgets.h"

namespace {

// The keys move the position the way the bar is drawn: Right and Down towards the maximum,
// Left and Up towards the minimum, whatever the orientation (Qt swaps Left and Right on
// scroll bars).
class ScrollBar : public QScrollBar {
 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!IsPlainKey(event)) {
      // An ignored key event goes on to the parent widget, so keys the bar does not use can still
      // act there.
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
    // Qt moves by the steps set in the constructor and stays within the range. With the bar
    // already at its maximum, Right changes nothing, so valueChanged is not emitted and OnChange
    // does not fire.
    triggerAction(action);
    event->accept();
  }
};

}  // namespace

TScrollBar::TScrollBar(TWinControl* parent, std::string name, TScrollBarKind kind)
    : TControl(parent, std::move(name),
               new ScrollBar(kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical,
                             ParentWidget(parent))),
      kind_(kind) {
  auto* bar = static_cast<QScrollBar*>(Widget());
  bar->setSingleStep(1);
  // With a page of 1, Page Up, Page Down and a click in the trough move by one, just as the arrows
  // do.
  bar->setPageStep(1);
  bar->setTracking(true);
  bar->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int) {
    if (!designing_) {
      Fire(OnChange);
    }
  });
}

void TScrollBar::SetParams(int min, int max, int position) {
  auto* bar = static_cast<QScrollBar*>(Widget());
  // Both calls below may emit valueChanged: at value 50, a new range of 0 to 10 already cuts the
  // value to 10. The range goes first because setValue limits the position to the range in force.
  designing_ = true;
  bar->setRange(min, max);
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

// Limited to the current range; OnChange fires only if the value really changes.
void TScrollBar::SetPosition(int position) {
  static_cast<QScrollBar*>(Widget())->setValue(position);
}
