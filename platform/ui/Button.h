#pragma once
// A push button.

#include <string>

#include "Control.h"

class TButton : public TControl {
 public:
  TButton(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);  // '&' marks the mnemonic letter
  std::string Caption() const;
  // As if the user clicked it, also on a window that is hidden (the program's own call).
  void Click();
  TNotifyEvent OnClick;

 private:
  unsigned long pressedAt_ = 0;  // the forms' visibility changes counted at the last press
  bool clickingFromCode_ = false;
};
