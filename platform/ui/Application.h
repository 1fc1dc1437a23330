#pragma once
// The application object: the forms it owns, the main window and the message loop.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;

class TApplication {
 public:
  TApplication() = default;
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();
  // Creates a form owned by the application; the first one becomes the main window.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    Adopt(std::move(form));
  }
  // Shows the main window alone and runs the message loop until Terminate. `whenShown` runs
  // once, as soon as the main window has been painted for the first time, or before the first
  // key or click if one comes sooner: what it makes is there before the user can ask for it.
  void Run(std::function<void()> whenShown = {});
  // Ends the message loop after the current message, with exit code 0.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles the pending messages and returns.
  void ProcessMessages();
  TForm* MainForm() const { return mainForm_; }
  int ExitCode() const { return exitCode_; }

  // Default handling of an error that escapes an event handler: an open print job is
  // abandoned and the message is shown to the user.
  void HandleException(const std::exception& error);
  // Shows an error message box, or hands the message to the sink where one is set (the tests
  // and the benchmarks collect them); without either, as without windows, the message goes to
  // standard error.
  void ShowError(const std::string& message);
  void SetErrorSink(std::function<void(const std::string&)> sink) { errorSink_ = std::move(sink); }

  void DestroyForms();

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  int exitCode_ = 0;
  std::function<void(const std::string&)> errorSink_;
};

extern TApplication* Application;
