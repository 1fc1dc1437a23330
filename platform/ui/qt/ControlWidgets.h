#pragma once
// Internal to the controls: what their Qt widgets share.

#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <functional>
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

// Fits the labels of a window that are waiting for it to be on screen (the window is about to be
// painted, or pictured).
void FitLabelsIn(QWidget& window);

// Runs `work` once: right after the window, already shown, has been painted for the first time,
// or before the first user input anywhere in the application if that comes sooner.
void RunWhenFirstPainted(QWidget& window, std::function<void()> work);
