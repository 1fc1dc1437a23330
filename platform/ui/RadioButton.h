#pragma once
// A radio button.

#include <string>

#include "Control.h"

// Exclusive within its parent panel: checking one clears the others there.
class TRadioButton : public TControl {
 public:
  TRadioButton(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  bool Checked() const;
  // Unchecking leaves the panel with none checked.
  void SetChecked(bool checked);
};
