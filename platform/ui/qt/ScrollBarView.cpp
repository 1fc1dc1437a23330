/*
 * Shows a scroll bar control as a Qt scroll bar and reports its position to screen readers in
 * displayed units. Changes in the control arrive through Show, which sets the widget while
 * IsApplying holds; moves by key, mouse or screen reader arrive through valueChanged and go on to
 * MovedOnScreen. The positions stay whole numbers throughout, and the decimals only scale what the
 * accessible interface gives and takes.
 */
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScrollBar>
#include <cmath>

#include "ScrollBar.h"
#include "WidgetView.h"

namespace {

// The keys move the position the way the bar is drawn: Right and Down towards the maximum,
// Left and Up towards the minimum, whatever the orientation (Qt swaps Left and Right on
// scroll bars).
class ScrollBar : public QScrollBar {
 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}
  // The position as shown beside the bar: position / 10^decimals.
  void SetDecimals(int decimals) { decimals_ = decimals; }
  int Decimals() const { return decimals_; }
  double Scale() const { return std::pow(10.0, decimals_); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!IsPlainKey(event)) {
      // Ignored keys, here those with Ctrl, Alt or Meta and below those the bar has no use for, go
      // on to the parent widget.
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
    // Moves the value as Qt's own handling would, within the range, so valueChanged reports it
    // like any other move.
    triggerAction(action);
    event->accept();
  }

 private:
  int decimals_ = 0;
};

// The bar to a screen reader: its value as the window shows it (360.7, not 3607), its name the
// label's beside it.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(ScrollBar* bar)
      : QAccessibleWidget(bar, QAccessible::ScrollBar), bar_(bar) {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      // The cast matters: with two base classes the value interface lies at another address than
      // this object's start, and the caller gets only a void pointer.
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      // With one decimal, position 3607 gives 3607 / 10 and reads "360.7"; with none, the scale is
      // 1 and it reads "3607".
      return QString::number(bar_->value() / bar_->Scale(), 'f', bar_->Decimals());
    }
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return bar_->value() / bar_->Scale(); }
  void setCurrentValue(const QVariant& value) override {
    // Rounded, not cut off, because a decimal times the scale can land just below the whole number
    // meant. This runs outside Applying, so the control hears of it as a user's move.
    bar_->setValue(static_cast<int>(std::lround(value.toDouble() * bar_->Scale())));
  }
  QVariant maximumValue() const override { return bar_->maximum() / bar_->Scale(); }
  QVariant minimumValue() const override { return bar_->minimum() / bar_->Scale(); }
  QVariant minimumStepSize() const override { return bar_->singleStep() / bar_->Scale(); }

 private:
  ScrollBar* bar_;
};

QAccessibleInterface* ScrollBarAccessibility(const QString&, QObject* object) {
  // Qt asks for an interface for objects of many kinds. The cast picks out this file's bars, and
  // null leaves the rest to Qt's other factories.
  if (auto* bar = dynamic_cast<ScrollBar*>(object)) {
    return new ScrollBarAccessible(bar);
  }
  return nullptr;
}

class ScrollBarView : public TWidgetView {
 public:
  explicit ScrollBarView(TScrollBar& bar)
      : TWidgetView(bar, new ScrollBar(bar.Kind() == sbHorizontal ? Qt::Horizontal : Qt::Vertical,
                                       ParentWidget(bar))),
        bar_(bar) {
    // A static initialiser, so the factory is installed with the first bar made and not again for
    // later ones.
    static const bool installed = [] {
      QAccessible::installFactory(ScrollBarAccessibility);
      return true;
    }();
    (void)installed;
    auto* widget = static_cast<QScrollBar*>(Widget());
    widget->setSingleStep(1);
    // A page is as long as a single step, so Page Up and Page Down move by one position like the
    // arrows.
    widget->setPageStep(1);
    widget->setTracking(true);
    widget->setFocusPolicy(Qt::StrongFocus);
    // Comes before the connection below, so the starting range and position are not reported as a
    // move.
    Show(TChange::Range);
    QObject::connect(widget, &QScrollBar::valueChanged, widget, [this](int value) {
      if (!IsApplying()) {
        bar_.MovedOnScreen(value);
      }
    });
  }
  void Show(TChange what) override {
    auto* widget = static_cast<QScrollBar*>(Widget());
    if (widget == nullptr) {
      return;
    }
    const Applying applying(*this);
    switch (what) {
      case TChange::Range:
        // The range goes first because setValue clamps to the range in force: in Qt's default 0 to
        // 99, a position of 3607 would end up as 99. Setting the range may itself shift the value,
        // and Applying keeps that from the control.
        widget->setRange(bar_.Min(), bar_.Max());
        widget->setValue(bar_.Position());
        break;
      case TChange::Position:
        widget->setValue(bar_.Position());
        break;
      case TChange::ShownDecimals:
        static_cast<ScrollBar*>(widget)->SetDecimals(bar_.ShownDecimals());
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
