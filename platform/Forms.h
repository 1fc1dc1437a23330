#pragma once
// Top-level windows.

#include <functional>
#include <string>

#include "Controls.h"

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class TForm : public TWinControl {
 public:
  explicit TForm(std::string name);
  ~TForm() override;

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // A set of TBorderIcon flags. Without biSystemMenu the title bar has no close box.
  void SetBorderIcons(unsigned icons);
  unsigned BorderIcons() const { return borderIcons_; }
  // Outer size and place on the screen, frame included, in design pixels.
  void SetFormBounds(int left, int top, int width, int height);
  // One of the program's pictures: "MAINICON" or "ALTICON".
  void SetIcon(const std::string& resourceName);
  void SetVisible(bool visible) override;

  // Runs when the window system asks to close the window. Without a handler the main window
  // ends the program and any other window is hidden.
  TNotifyEvent OnClose;
  void RequestClose();  // as the window system would

  // Observes every show and hide of every form, in order (tests).
  static void SetVisibilityObserver(std::function<void(TForm*, bool visible)> observer);
  static void NotifyVisibility(TForm* form, bool visible);

 private:
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  bool tabOrderApplied_ = false;
};
