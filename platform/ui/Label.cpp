/*
 * Stores the caption in the control, then reports it through Changed.
 */
#include "Label.h"

TLabel::TLabel(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  MakeView();
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed(TChange::Caption);
}
