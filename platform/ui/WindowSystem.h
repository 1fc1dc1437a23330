#pragma once
// What puts the windows on screen: the controls' views and the message loop. The program and
// its tests have one (the platform session sets it). Without one, as before the platform has
// started, controls keep their state without widgets and there is no message loop to run.

#include <functional>
#include <memory>
#include <string>

class TControl;
class TControlView;
class TForm;

class TWindowSystem {
 public:
  virtual ~TWindowSystem() = default;
  // The view of a control whose own state is set, its parent's view made before.
  virtual std::unique_ptr<TControlView> MakeView(TControl& control) = 0;
  // Runs the message loop until Exit; the main window is shown already. `whenShown` as in
  // TApplication::Run.
  virtual int Run(TForm& mainForm, std::function<void()> whenShown) = 0;
  virtual void Exit(int code) = 0;
  virtual void ProcessMessages() = 0;
  virtual void ShowError(const std::string& message) = 0;
  // Runs call from the message loop after the messages already waiting.
  virtual void QueueCall(std::function<void()> call) = 0;
  // A window was shown or hidden; its view has shown that already. For a window system that
  // follows the windows (the tests' own does); nothing else to do on screen.
  virtual void VisibilityChanged(TForm& /*form*/, bool /*visible*/) {}
};

// The window system of this run, or none.
TWindowSystem* WindowSystem();
void SetWindowSystem(TWindowSystem* system);
