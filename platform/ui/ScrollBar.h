#pragma once
// A scroll bar.

#include <string>

#include "Control.h"

enum TScrollBarKind { sbHorizontal, sbVertical };

// Position is kept within Min and Max; line and page steps are 1; the position follows the thumb
// while it is dragged; a vertical bar has its minimum at the top. Keys: Right and Down step
// towards Max, Left and Up towards Min, PageDown and PageUp by the page step, End and Home go to
// Max and Min. OnChange runs synchronously inside every real change of the position, whoever
// made it; never when it stays the same.
class TScrollBar : public TControl {
 public:
  TScrollBar(TWinControl* parent, std::string name, TScrollBarKind kind);
  // Design values: taken without running OnChange. A maximum below the minimum is the minimum.
  void SetParams(int min, int max, int position);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int position);
  TScrollBarKind Kind() const { return kind_; }
  // The position as the window shows it, to a screen reader: 3607 with one decimal is 360.7.
  void SetShownDecimals(int decimals);
  int ShownDecimals() const { return shownDecimals_; }
  TNotifyEvent OnChange;
  // From the view: the user moved the bar to this position.
  void MovedOnScreen(int position) { SetPosition(position); }

 private:
  TScrollBarKind kind_;
  int min_ = 0;
  int max_ = 99;
  int position_ = 0;
  int shownDecimals_ = 0;
};
