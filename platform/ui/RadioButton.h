#pragma once
// A radio button.

#include <string>

#include "Control.h"

// Exclusive within its parent panel: checking one clears the others there.
class TRadioButton : public TControl {
 public:
  TRadioButton(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  // Unchecking leaves the panel with none checked.
  void SetChecked(bool checked);
  // From the view: the user checked or cleared it (the view clears the others itself).
  void TakeViewChecked(bool checked) { checked_ = checked; }

 private:
  std::string caption_;
  bool checked_ = false;
};
