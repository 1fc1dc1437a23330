/*
 * Wraps a Qt line edit as a control; text and enabled state live only in the widget, so reading
 * them returns what the user last typed.
 */
#include "Edit.h"

#include <QLineEdit>

#include "ControlWidgets.h"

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
  Widget()->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

// Also false while a parent widget is disabled.
bool TEdit::Enabled() const {
  return Widget()->isEnabled();
}
