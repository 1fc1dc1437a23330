/*
 * Keeps caption and checked state in the control itself and reports changes through Changed.
 */
#include "RadioButton.h"

TRadioButton::TRadioButton(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name)) {
  MakeView();
}

void TRadioButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed(TChange::Caption);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked && Parent() != nullptr) {
    // Siblings are cleared before this one is set, so the panel does not report two checked at
    // once.
    for (const auto& sibling : Parent()->Children()) {
      auto* radio = dynamic_cast<TRadioButton*>(sibling.get());
      if (radio != nullptr && radio != this && radio->checked_) {
        radio->checked_ = false;
        radio->Changed(TChange::Checked);
      }
    }
  }
  checked_ = checked;
  Changed(TChange::Checked);
}
