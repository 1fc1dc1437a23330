#pragma once
// A panel that groups controls.

#include <string>

#include "Control.h"

// Raised bevel; its caption is kept but never shown.
class TPanel : public TWinControl {
 public:
  TPanel(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }

 private:
  std::string caption_;
};
