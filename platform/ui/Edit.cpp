/*
 * Keeps an edit box's text and enabled flag, reporting each program change to the view.
 */
#include "Edit.h"

TEdit::TEdit(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  MakeView();
}

void TEdit::SetText(const std::string& text) {
  text_ = text;
  Changed(TChange::Text);
}

void TEdit::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Changed(TChange::Enabled);
}
