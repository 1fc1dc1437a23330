/*
 * Holds what the views share: finding the widget behind a control, showing the properties common
 * to controls, and building the Tab chain of a window. A view is told which property changed and
 * reads its present value from the control, so no copy is kept here. Derived views handle their
 * own changes and pass the others to TWidgetView::Show.
 */
#include "WidgetView.h"

#include <QPalette>
#include <algorithm>
#include <cassert>
#include <vector>

#include "InstalledFaces.h"

namespace {

QColor ToQColor(TColor color) {
  switch (color) {
    case clBlack:
      return Qt::black;
    case clGray:
      return QColor(0x80, 0x80, 0x80);
    case clWindowText:
      break;
  }
  // Looked up at each call, so the colour is that of the application's palette at the moment the
  // font is shown.
  return QPalette().color(QPalette::WindowText);
}

}  // namespace

QWidget* WidgetOf(const TControl& control) {
  // Null for a control without a view, for a view that is not a TWidgetView, and once Qt has
  // destroyed the widget.
  const auto* view = dynamic_cast<const TWidgetView*>(control.View());
  return view != nullptr ? view->Widget() : nullptr;
}

QWidget* ParentWidget(const TControl& control) {
  return control.Parent() != nullptr ? WidgetOf(*control.Parent()) : nullptr;
}

TWidgetView::TWidgetView(TControl& control, QWidget* widget) : widget_(widget), control_(control) {
  assert(widget != nullptr);
  widget->setObjectName(FromUtf8(control.Name()));
}

void TWidgetView::Show(TChange what) {
  if (widget_ == nullptr) {
    return;
  }
  // Often nested inside a derived view's guard; each guard restores the value it found, so the
  // outer one stays in force after this returns.
  const Applying applying(*this);
  switch (what) {
    case TChange::Bounds: {
      const TControl::TBounds bounds = control_.Bounds();
      widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
      break;
    }
    case TChange::Visible:
      widget_->setVisible(control_.Visible());
      break;
    case TChange::Hint:
      widget_->setToolTip(control_.ShowHint() ? FromUtf8(control_.Hint()) : QString());
      break;
    case TChange::AccessibleName:
      widget_->setAccessibleName(FromUtf8(control_.AccessibleName()));
      break;
    case TChange::Font: {
      const TFontSpec& font = control_.Font();
      QPalette palette = widget_->palette();
      const QColor color = ToQColor(font.Color);
      // Only the enabled looks: a disabled control keeps the style's greyed text.
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Three roles, because Qt's widgets differ in which they draw with: labels use WindowText,
        // push buttons ButtonText and edit fields Text.
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::Text, color);
      }
      widget_->setPalette(palette);
      widget_->setFont(ScreenFont(font.Name, font.Height));
      break;
    }
    default:
      break;
  }
}

namespace {

void CollectTabChain(const TWinControl& container, std::vector<QWidget*>& chain) {
  std::vector<TControl*> ordered;
  for (const auto& child : container.Children()) {
    // A negative tab order leaves the control out and, if it is a container, everything inside it.
    if (child->TabOrder() >= 0) {
      ordered.push_back(child.get());
    }
  }
  // Stable, so controls with equal tab order keep the order in which they are listed as children.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* control : ordered) {
    // A container adds its children, not itself: with an edit at 0, a panel of two fields at 1 and
    // a button at 2, the chain is edit, first field, second field, button.
    if (auto* inner = dynamic_cast<TWinControl*>(control)) {
      CollectTabChain(*inner, chain);
    } else if (WidgetOf(*control)->focusPolicy() != Qt::NoFocus) {
      // Whatever may take Tab focus later too: a radio button is a stop only while it is its
      // group's checked one, and Tab passes over it otherwise.
      chain.push_back(WidgetOf(*control));
    }
  }
}

}  // namespace

QWidget* ApplyTabOrder(const TWinControl& container) {
  std::vector<QWidget*> chain;
  CollectTabChain(container, chain);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    // Linked from the front, since each call places the second widget right after the first: A, B,
    // C takes (A, B), then (B, C).
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  }
  return chain.empty() ? nullptr : chain.front();
}
