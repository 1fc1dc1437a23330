/*
 * Follows Qt's focus chain once round from the form's first tab stop and lists the control behind
 * each widget that Tab would stop at.
 */
#include "TabSequence.h"

#include <QWidget>

#include "Forms.h"
#include "qt/ControlWidget.h"

namespace {

// Searches depth first through nested containers; null means that no control owns the widget, and
// the caller then leaves it out.
TControl* FindControl(const TWinControl& container, const QWidget* widget) {
  for (const auto& child : container.Children()) {
    if (WidgetOf(*child) == widget) {
      return child.get();
    }
    if (auto* inner = dynamic_cast<const TWinControl*>(child.get())) {
      if (TControl* found = FindControl(*inner, widget)) {
        return found;
      }
    }
  }
  return nullptr;
}

}  // namespace

std::vector<TControl*> TabSequence(TForm& form) {
  QWidget* window = WidgetOf(form);
  if (window == nullptr) {
    return {};
  }
  // The same test as Qt's own Tab handling: takes Tab focus, enabled, not hidden in the form.
  std::vector<TControl*> sequence;
  QWidget* first = FirstInTabOrder(form);
  QWidget* start = first != nullptr ? first : window;
  QWidget* w = start;
  // The chain is a ring: testing after the step lets the start widget be looked at once before
  // meeting it again ends the walk.
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
      if (TControl* control = FindControl(form, w)) {
        sequence.push_back(control);
      }
    }
    w = w->nextInFocusChain();
  } while (w != start);
  return sequence;
}
