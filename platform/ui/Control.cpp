/*
 * Each setter stores the new state first and then calls Changed, so the view reads current values;
 * without a view the call does nothing. Sizes travel the other way through TakeViewSize, and
 * events reach their handlers through Fire.
 */
#include "Control.h"

#include "Application.h"
#include "ControlView.h"
#include "WindowSystem.h"

// Controls of a window are shown with it; a window itself starts hidden.
TControl::TControl(TWinControl* parent, std::string name)
    : name_(std::move(name)), parent_(parent), visible_(parent != nullptr) {}

TControl::~TControl() = default;

void TControl::MakeView() {
  if (WindowSystem() != nullptr) {
    view_ = WindowSystem()->MakeView(*this);
  }
}

void TControl::DestroyView() {
  view_.reset();
}

void TControl::Changed(TChange what) const {
  if (view_ != nullptr) {
    view_->Show(what);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(TChange::Bounds);
}

// Does not call Changed: the size came from the view, and echoing it could start a loop.
void TControl::TakeViewSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int TControl::Width() const {
  // UpdateSize may call TakeViewSize, so width_ is read only afterwards.
  if (view_ != nullptr) {
    view_->UpdateSize();
  }
  return width_;
}

int TControl::Height() const {
  if (view_ != nullptr) {
    view_->UpdateSize();
  }
  return height_;
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  Changed(TChange::Visible);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  Changed(TChange::Hint);
}

void TControl::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
  Changed(TChange::AccessibleName);
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  Changed(TChange::Hint);
}

void TControl::SetFont(const TFontSpec& font) {
  font_ = font;
  ownFont_ = true;
  Changed(TChange::Font);
}

const TFontSpec& TControl::Font() const {
  static const TFontSpec kDefault;
  // The nearest font set on the way up wins: a label without one, in a panel without one, gets its
  // form's.
  if (ownFont_ || parent_ == nullptr) {
    return ownFont_ ? font_ : kDefault;
  }
  return parent_->Font();
}

void TControl::Fire(const TNotifyEvent& event) {
  if (!event) {
    return;
  }
  try {
    event(this);
  } catch (const std::exception& error) {
    // Application must be set by now. Exceptions not derived from std::exception pass on to the
    // caller.
    Application->HandleException(error);
  }
}
