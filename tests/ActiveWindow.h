#pragma once
// Makes a shown window the active one, as a click on it would on screen, and waits until the
// platform says it is.

#include <QTest>
#include <QWidget>

// True once the window is active; false if it did not become so in QTest's usual wait.
inline bool MakeActive(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}
