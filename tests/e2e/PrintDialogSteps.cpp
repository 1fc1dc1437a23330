/*
 * Operates Qt's print dialogs from timers, because a modal dialog blocks the code that opened it
 * while its event loop still delivers timeouts. ActInDialogWhenShown returns at once and must be
 * called before the dialog opens. The other helpers are meant for its callback, where InProperties
 * starts a second timer for the nested dialog.
 */
#include "PrintDialogSteps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

void ActInDialogWhenShown(std::function<void(QPrintDialog&)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [=] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QPrintDialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) {
        continue;
      }
      // Stopped before act runs, since act may open a nested event loop in which this timer would
      // fire again.
      timer->stop();
      timer->deleteLater();
      act(*dialog);
      if (dialog->isVisible()) {
        dialog->accept();
      }
      return;
    }
  });
  timer->start();
}

void ChoosePrinter(QPrintDialog& dialog, const std::string& queue) {
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  const int index = printers->findText(QString::fromStdString(queue));
  ASSERT_GE(index, 0) << "the dialog does not list " << queue;
  printers->setCurrentIndex(index);
}

void InProperties(QPrintDialog& dialog, std::function<void(QDialog&)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [=] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* properties = qobject_cast<QDialog*>(widget);
      // The class is internal to Qt, so it is recognised by its name instead of a cast.
      if (properties == nullptr || !properties->isVisible() ||
          std::string(properties->metaObject()->className()) != "QPrintPropertiesDialog") {
        continue;
      }
      timer->stop();
      timer->deleteLater();
      act(*properties);
      properties->accept();
      return;
    }
  });
  timer->start();
  auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
  ASSERT_NE(button, nullptr);
  button->click();  // returns once the Properties are closed
}

void PickInProperties(QDialog& properties, const QString& text) {
  for (QComboBox* box : properties.findChildren<QComboBox*>()) {
    // MatchContains ignores case, and the first box with a match wins, so the text should be
    // specific.
    const int index = box->findText(text, Qt::MatchContains);
    if (index >= 0) {
      box->setCurrentIndex(index);
      return;
    }
  }
  ADD_FAILURE() << "the Properties offer no " << text.toStdString();
}
