/*
 * Keeps the position within its limits and updates the view before OnChange runs.
 */
#include "ScrollBar.h"

#include <algorithm>

TScrollBar::TScrollBar(TWinControl* parent, std::string name, TScrollBarKind kind)
    : TControl(parent, std::move(name)), kind_(kind) {
  MakeView();
}

void TScrollBar::SetParams(int min, int max, int position) {
  min_ = min;
  // std::clamp needs ordered limits: (10, 5, 20) becomes range 10 to 10, position 10.
  max_ = std::max(min, max);
  position_ = std::clamp(position, min_, max_);
  Changed(TChange::Range);
}

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  // Also ends the echo when a view reports back the position just set.
  if (position == position_) {
    return;
  }
  position_ = position;
  Changed(TChange::Position);
  Fire(OnChange);
}

void TScrollBar::SetShownDecimals(int decimals) {
  shownDecimals_ = decimals;
  Changed(TChange::ShownDecimals);
}
