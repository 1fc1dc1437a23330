#pragma once
// A text label.

#include <string>

#include "Control.h"

// On screen it sizes itself to its text, in its font, whenever the text or the font changes: at
// once on screen, otherwise when its window is first exposed or its size is read.
class TLabel : public TControl {
 public:
  TLabel(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

 private:
  std::string caption_;
};
