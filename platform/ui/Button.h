#pragma once
// A push button.

#include <string>

#include "Control.h"

class TButton : public TControl {
 public:
  TButton(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);  // '&' marks the mnemonic letter
  const std::string& Caption() const { return caption_; }
  // As if the user clicked it, also on a window that is hidden (the program's own call).
  void Click();
  TNotifyEvent OnClick;
  // From the view: a click of the user's that counts (see the view for which do).
  void ClickedOnScreen() { Fire(OnClick); }

 private:
  std::string caption_;
};
