#pragma once
// The window system on Qt Widgets: the controls' views and Qt's message loop.

#include "WindowSystem.h"

class TQtWindowSystem : public TWindowSystem {
 public:
  TQtWindowSystem();
  std::unique_ptr<TControlView> MakeView(TControl& control) override;
  int Run(TForm& mainForm, std::function<void()> whenShown) override;
  void Exit(int code) override;
  void ProcessMessages() override;
  void ShowError(const std::string& message) override;
  void QueueCall(std::function<void()> call) override;
};
