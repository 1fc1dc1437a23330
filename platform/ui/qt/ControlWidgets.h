#pragma once
// Internal to the controls: what their Qt widgets share.

#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <string>

#include "Control.h"

inline QWidget* ParentWidget(TWinControl* parent) {
  return parent ? parent->Widget() : nullptr;
}

inline QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// No modifier but the keypad's and Shift.
inline bool IsPlainKey(const QKeyEvent* event) {
  return (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}
