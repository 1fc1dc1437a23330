/*
 * Shows a TScrollBar on a Qt scroll bar and reports the user's moves back. Show copies range and
 * position from the control to the widget under an Applying guard, which keeps the resulting
 * valueChanged from being reported. A key or a drag comes in outside the guard and reaches the
 * control through MovedOnScreen.
 */
#include <QKeyEvent>
#include <QScrollBar>

#include "ScrollBar.h"
#include "WidgetView.h"

namespace {

// The keys move the position the way the bar is drawn: Right and Down towards the maximum,
// Left and Up towards the minimum, whatever the orientation (Qt swaps Left and Right on
// scroll bars).
class ScrollBar : public QScrollBar {
 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Ctrl+Right is left to the parent widget, while Shift+Right still moves the bar.
    if (!IsPlainKey(event)) {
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
    // Runs outside any Applying guard of this view's own making, so a key that changes the value
    // is reported like a drag.
    triggerAction(action);
    event->accept();
  }
};

class ScrollBarView : public TWidgetView {
 public:
  explicit ScrollBarView(TScrollBar& bar)
      : TWidgetView(bar, new ScrollBar(bar.Kind() == sbHorizontal ? Qt::Horizontal : Qt::Vertical,
                                       ParentWidget(bar))),
        bar_(bar) {
    auto* widget = static_cast<QScrollBar*>(Widget());
    widget->setSingleStep(1);
    widget->setPageStep(1);
    // With tracking on, valueChanged comes throughout a drag, not just when the slider is
    // released.
    widget->setTracking(true);
    widget->setFocusPolicy(Qt::StrongFocus);
    // Loads the control's range and position before the signal is connected. Called from this
    // constructor, Show is this class's own version, and bar_ is already bound.
    Show(TChange::Range);
    QObject::connect(widget, &QScrollBar::valueChanged, widget, [this](int value) {
      if (!IsApplying()) {
        bar_.MovedOnScreen(value);
      }
    });
  }
  void Show(TChange what) override {
    auto* widget = static_cast<QScrollBar*>(Widget());
    // The base class holds the widget in a QPointer, which turns null once Qt has destroyed the
    // widget; a later change is then dropped.
    if (widget == nullptr) {
      return;
    }
    const Applying applying(*this);
    switch (what) {
      case TChange::Range:
        // Range before value: a new QScrollBar runs from 0 to 99, so a position of 150 in a range
        // of 0 to 200 would be cut to 99 if it were set first.
        widget->setRange(bar_.Min(), bar_.Max());
        widget->setValue(bar_.Position());
        break;
      case TChange::Position:
        widget->setValue(bar_.Position());
        break;
      default:
        TWidgetView::Show(what);
        break;
    }
  }

 private:
  TScrollBar& bar_;
};

}  // namespace

std::unique_ptr<TControlView> MakeScrollBarView(TScrollBar& bar) {
  return std::make_unique<ScrollBarView>(bar);
}
