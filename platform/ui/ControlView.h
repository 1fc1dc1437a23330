#pragma once
// A control's widget on screen, as the window system makes it (WindowSystem.h): it shows the
// control's state and hands the user's changes back to the control.

#include "Control.h"

class TControlView {
 public:
  virtual ~TControlView() = default;
  // The control's state changed: show it.
  virtual void Show(TChange what) = 0;
  // Brings the control's own size up to date before it is read (a label fits its text late).
  virtual void UpdateSize() {}
};
