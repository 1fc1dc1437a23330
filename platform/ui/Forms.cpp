/*
 * Keeps a window's state and counts each real change of its visibility before the view and then
 * the window system learn of it. TButton compares that count between press and click. A close
 * request goes to OnClose or else to a default.
 */
#include "Forms.h"

#include "Application.h"
#include "WindowSystem.h"

namespace {

// The window's frame as designed: outer size minus client size (sizeable border and caption).
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

unsigned long g_visibilityChanges = 0;

}  // namespace

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
  // The view must exist before SetFont, which notifies it.
  MakeView();
  SetFont(TFontSpec{});
}

TForm::~TForm() {
  // Left to the base class, the view would outlive the children and OnClose.
  DestroyView();
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed(TChange::Caption);
}

void TForm::SetBorderIcons(unsigned icons) {
  borderIcons_ = icons;
  Changed(TChange::BorderIcons);
}

void TForm::SetFormBounds(int left, int top, int width, int height) {
  // An outer size of 408 by 327 gives a client area of 400 by 300.
  SetBounds(left, top, width - kFrameWidth, height - kFrameHeight);
}

void TForm::SetIcon(const std::string& resourceName) {
  icon_ = resourceName;
  Changed(TChange::Icon);
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) {
    return;
  }
  ++g_visibilityChanges;
  TControl::SetVisible(visible);
  if (WindowSystem() != nullptr) {
    WindowSystem()->VisibilityChanged(*this, visible);
  }
}

unsigned long TForm::VisibilityChanges() {
  return g_visibilityChanges;
}

void TForm::RequestClose() {
  if (OnClose) {
    Fire(OnClose);
    return;
  }
  if (Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  SetVisible(false);
}
