#pragma once
// The base of the controls. Positions are design pixels in the parent's client area.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a window's handler method to an event.
template <class C>
TNotifyEvent Handler(C* object, void (C::*method)(TObject*)) {
  return [object, method](TObject* sender) { (object->*method)(sender); };
}

enum TColor { clWindowText, clBlack, clGray };

// A screen font: face, height in pixels (negative: character height, as designed at 96 dpi).
struct TFontSpec {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  TColor Color = clWindowText;
};

class TWinControl;

class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override = default;

  const std::string& Name() const { return name_; }
  TWinControl* Parent() const { return parent_; }

  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  // The control's own visibility flag (a control of a hidden form may still be Visible).
  bool Visible() const;
  virtual void SetVisible(bool visible);

  void SetHint(const std::string& hint);
  const std::string& Hint() const { return hint_; }
  void SetShowHint(bool show);
  bool ShowHint() const { return showHint_; }

  void SetTabOrder(int order);
  int TabOrder() const { return tabOrder_; }

  // A font of the control's own; without one it takes its parent's.
  void SetFont(const TFontSpec& font);
  const TFontSpec& Font() const;

  QWidget* Widget() const { return widget_; }

 protected:
  TControl(TWinControl* parent, std::string name, QWidget* widget);
  // Runs an event handler; an error escaping it goes to the application's default handling.
  void Fire(const TNotifyEvent& event);
  // Brings the control's size up to date before it is read (a label fits its text late).
  virtual void UpdateSize() const {}

 private:
  void ApplyHint();

  std::string name_;
  TWinControl* parent_;
  QWidget* widget_;  // owned by the Qt parent; deleted with the form
  std::string hint_;
  bool showHint_ = false;
  int tabOrder_ = -1;
  bool ownFont_ = false;
  TFontSpec font_;
};

// A control that holds other controls and owns them.
class TWinControl : public TControl {
 public:
  // Creates a child control, owned by this one: Make<TButton>("btnExit").
  template <class T, class... Args>
  T* Make(Args&&... args) {
    auto control = std::make_unique<T>(this, std::forward<Args>(args)...);
    T* raw = control.get();
    children_.push_back(std::move(control));
    return raw;
  }
  const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }
  // Orders the keyboard focus chain by tab order, panels' controls within their panel's turn.
  // Gives the first of the chain, or none.
  QWidget* ApplyTabOrder();

 protected:
  using TControl::TControl;

 private:
  std::vector<std::unique_ptr<TControl>> children_;
};
