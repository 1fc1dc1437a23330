#pragma once
// A one-line text box.

#include <string>

#include "Control.h"

// Disabled: drawn greyed, never focused, passed over by Tab.
class TEdit : public TControl {
 public:
  TEdit(TWinControl* parent, std::string name);
  void SetText(const std::string& text);
  std::string Text() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;
};
