/*
 * Owns the program's forms and runs Qt's message loop over them. The first form adopted becomes
 * the main one; Run shows it and blocks until the loop exits. HandleException aborts a print in
 * progress and passes the text to ShowError, which uses the error sink if there is one and a
 * message box otherwise.
 */
#include "Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "ControlWidgets.h"
#include "Forms.h"
#include "Printer.h"
#include "UiTestingHooks.h"

TApplication* Application = nullptr;

TApplication::~TApplication() {
  DestroyForms();
}

void TApplication::Initialize() {
  terminated_ = false;
  exitCode_ = 0;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  if (mainForm_ == nullptr) {
    mainForm_ = form.get();
  }
  forms_.push_back(std::move(form));
}

void TApplication::Run(std::function<void()> whenShown) {
  // Qt's exit has no effect before the loop runs, so terminated_ is what makes an earlier
  // Terminate count.
  if (mainForm_ == nullptr || terminated_) {
    return;
  }
  mainForm_->SetVisible(true);
  if (whenShown) {
    RunWhenFirstPainted(*mainForm_->Widget(), std::move(whenShown));
  }
  exitCode_ = QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void testing_hooks::QueueCall(std::function<void()> call) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(call));
}

void TApplication::HandleException(const std::exception& error) {
  // The print ends before the error is shown, because a message box runs its own event loop and
  // waits for the user.
  if (Printer()->Printing()) {
    Printer()->Abort();
  }
  ShowError(error.what());
}

void TApplication::ShowError(const std::string& message) {
  if (errorSink_) {
    errorSink_(message);
    return;
  }
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && mainForm_ != nullptr) {
    parent = mainForm_->Widget();
  }
  QMessageBox::critical(parent, QStringLiteral("Korvane"), QString::fromStdString(message));
}

void TApplication::DestroyForms() {
  // Later forms first, the main window last.
  while (!forms_.empty()) {
    // Popped one at a time, since a vector does not promise the order in which it destroys its
    // elements.
    forms_.pop_back();
  }
  mainForm_ = nullptr;
}
