/*
 * Keeps a push button's caption and sends program clicks through Fire to OnClick.
 */
#include "Button.h"

TButton::TButton(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  MakeView();
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed(TChange::Caption);
}

void TButton::Click() {
  Fire(OnClick);
}
