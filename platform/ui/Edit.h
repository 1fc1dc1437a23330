#pragma once
// A one-line text box.

#include <string>

#include "Control.h"

// Disabled: drawn greyed, never focused, passed over by Tab.
class TEdit : public TControl {
 public:
  TEdit(TWinControl* parent, std::string name);
  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // From the view: what the user typed.
  void TakeViewText(const std::string& text) { text_ = text; }

 private:
  std::string text_;
  bool enabled_ = true;
};
