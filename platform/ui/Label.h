#pragma once
// A text label.

#include <string>

#include "Control.h"

// Sizes itself to its text, in its font, whenever the text or the font changes: at once on
// screen, otherwise when it is shown or its size is read.
class TLabel : public TControl {
 public:
  TLabel(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);
  std::string Caption() const;

 protected:
  void UpdateSize() const override;
};
