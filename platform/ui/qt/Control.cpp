/*
 * Implements what the controls share, on top of the Qt widget handed over at construction.
 * Geometry and visibility live in the widget; hint, font and tab order are kept here, and hint and
 * font are also pushed to it. Handlers run through Fire, and ApplyTabOrder turns the tab numbers
 * of a container's controls into Qt's focus chain.
 */
#include "Control.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cassert>

#include "Application.h"
#include "ControlWidgets.h"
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
  // Read from the application palette at the call, so the colour follows the current style.
  return QPalette().color(QPalette::WindowText);
}

}  // namespace

TControl::TControl(TWinControl* parent, std::string name, QWidget* widget)
    : name_(std::move(name)), parent_(parent), widget_(widget) {
  assert(widget_ != nullptr);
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
  // Runs before the widget is read, so the width returned is the one UpdateSize leaves.
  UpdateSize();
  return widget_->width();
}
int TControl::Height() const {
  UpdateSize();
  return widget_->height();
}

bool TControl::Visible() const {
  // isHidden tells the control's own state: hiding a parent does not make this false, as isVisible
  // would.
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
  widget_->setToolTip(showHint_ ? FromUtf8(hint_) : QString());
}

void TControl::SetTabOrder(int order) {
  tabOrder_ = order;
}

void TControl::SetFont(const TFontSpec& font) {
  font_ = font;
  ownFont_ = true;
  QPalette palette = widget_->palette();
  const QColor color = ToQColor(font.Color);
  // Only the enabled looks: a disabled control keeps the style's greyed text.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // Three roles, because widgets differ in the one they draw text with: labels use WindowText,
    // buttons ButtonText and edits Text.
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::ButtonText, color);
    palette.setColor(group, QPalette::Text, color);
  }
  widget_->setPalette(palette);
  widget_->setFont(ScreenFont(font.Name, font.Height));
}

// Walks up the parents to the nearest control with its own font; a chain without one ends at the
// default.
const TFontSpec& TControl::Font() const {
  static const TFontSpec kDefault;
  if (ownFont_ || parent_ == nullptr) {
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
    // Caught here because Qt does not support exceptions passing through its event dispatch.
    Application->HandleException(error);
  }
}

namespace {

void CollectTabChain(const TWinControl& container, std::vector<QWidget*>& chain) {
  std::vector<TControl*> ordered;
  for (const auto& child : container.Children()) {
    if (child->TabOrder() >= 0) {
      ordered.push_back(child.get());
    }
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* control : ordered) {
    // A container adds its children at its own place in the order, never its own widget.
    if (auto* inner = dynamic_cast<TWinControl*>(control)) {
      CollectTabChain(*inner, chain);
    } else if (control->Widget()->focusPolicy() & Qt::TabFocus) {
      chain.push_back(control->Widget());
    }
  }
}

}  // namespace

QWidget* TWinControl::ApplyTabOrder() {
  std::vector<QWidget*> chain;
  CollectTabChain(*this, chain);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    // Linked front to back, since setTabOrder moves the second widget to just after the first.
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  }
  return chain.empty() ? nullptr : chain.front();
}
