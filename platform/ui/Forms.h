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
  const std::string& Caption() const { return caption_; }
  // A set of TBorderIcon flags. Without biSystemMenu the title bar has no close box.
  void SetBorderIcons(unsigned icons);
  unsigned BorderIcons() const { return borderIcons_; }
  // Outer size and place on the screen, frame included, in design pixels. The client area is
  // the outer size less a classic sizeable frame with its caption.
  void SetFormBounds(int left, int top, int width, int height);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  // One of the program's pictures: "MAINICON" or "ALTICON".
  void SetIcon(const std::string& resourceName);
  const std::string& Icon() const { return icon_; }
  void SetVisible(bool visible) override;
  // Runs when the window system asks to close the window. Without a handler the main window
  // ends the program, as Application->Terminate does, and any other window is hidden.
  TNotifyEvent OnClose;
  void RequestClose();  // as the window system would

  // How many times any form was shown or hidden so far: input begun before the last change
  // belongs to a window that has since given way.
  static unsigned long VisibilityChanges();

 private:
  std::string caption_;
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  std::string icon_;
};
