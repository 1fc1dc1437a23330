/*
 * Owns the windows in creation order, shows the first and hands control to the window system's
 * loop, whose result becomes the exit code. Errors caught by TControl::Fire come back to
 * HandleException.
 */
#include "Application.h"

#include <cstdio>

#include "Forms.h"
#include "Printer.h"
#include "WindowSystem.h"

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
  // After an earlier Terminate the window is never shown, and exitCode_ keeps its value, 0 after
  // Initialize.
  if (mainForm_ == nullptr || terminated_ || WindowSystem() == nullptr) {
    return;
  }
  mainForm_->SetVisible(true);
  exitCode_ = WindowSystem()->Run(*mainForm_, std::move(whenShown));
}

void TApplication::Terminate() {
  // Set even without a window system, so that a later Run returns at once.
  terminated_ = true;
  if (WindowSystem() != nullptr) {
    WindowSystem()->Exit(0);
  }
}

void TApplication::ProcessMessages() {
  if (WindowSystem() != nullptr) {
    WindowSystem()->ProcessMessages();
  }
}

void TApplication::HandleException(const std::exception& error) {
  if (Printer()->Printing()) {
    Printer()->Abort();
  }
  ShowError(error.what());
}

void TApplication::ShowError(const std::string& message) {
  if (errorSink_) {
    errorSink_(message);
  } else if (WindowSystem() != nullptr) {
    WindowSystem()->ShowError(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

void TApplication::DestroyForms() {
  // Later forms first, the main window last.
  while (!forms_.empty()) {
    // Popping fixes the order of destruction, which the vector's own destructor would not
    // guarantee.
    forms_.pop_back();
  }
  mainForm_ = nullptr;
}
