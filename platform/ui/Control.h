#pragma once
// The base of the controls. Positions are design pixels in the parent's client area.
//
// A control holds its own state. Where the program has a window system (WindowSystem.h), each
// control also has a view, its widget on screen, which shows that state and hands the user's
// changes back; without one, controls have no widgets and keep and change their state all the
// same.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TControlView;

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

// What changed in a control's state, for its view to show.
enum class TChange {
  Bounds,
  Visible,
  Hint,
  Font,
  Caption,
  Text,
  Enabled,
  Checked,
  Range,
  Position,
  Icon,
  BorderIcons,
  AccessibleName,
  ShownDecimals,
};

class TWinControl;

class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  const std::string& Name() const { return name_; }
  TWinControl* Parent() const { return parent_; }

  void SetBounds(int left, int top, int width, int height);
  struct TBounds {
    int Left, Top, Width, Height;
  };
  // As last set or taken from the view, without bringing the size up to date.
  TBounds Bounds() const { return {left_, top_, width_, height_}; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const;
  int Height() const;

  // The control's own visibility flag (a control of a hidden form may still be Visible).
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);

  void SetHint(const std::string& hint);
  const std::string& Hint() const { return hint_; }
  void SetShowHint(bool show);
  bool ShowHint() const { return showHint_; }

  // What a screen reader calls the control where no caption of its own says it: a scroll bar
  // or an edit box by the label beside it, a panel by its title.
  void SetAccessibleName(const std::string& name);
  const std::string& AccessibleName() const { return accessibleName_; }

  void SetTabOrder(int order) { tabOrder_ = order; }
  int TabOrder() const { return tabOrder_; }

  // A font of the control's own; without one it takes its parent's.
  void SetFont(const TFontSpec& font);
  const TFontSpec& Font() const;

  // The control's view on screen (its widget: qt/ControlWidget.h); none without a window system.
  TControlView* View() const { return view_.get(); }
  // From the view: the size the widget took by itself (a label fitted to its text, a window
  // resized by the user).
  void TakeViewSize(int width, int height);

 protected:
  TControl(TWinControl* parent, std::string name);
  // Gives the control its view, if the program has a window system. Each kind of control
  // calls it at the end of its constructor: the view starts from the control's first state and
  // is told of every change after that.
  void MakeView();
  // Shows a change of state in the view, if there is one.
  void Changed(TChange what) const;
  // Runs an event handler; an error escaping it goes to the application's default handling.
  void Fire(const TNotifyEvent& event);
  // The view goes before anything else of the control, so that no signal of a widget being
  // destroyed reaches a control being destroyed.
  void DestroyView();

 private:
  std::string name_;
  TWinControl* parent_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_;
  std::string hint_;
  std::string accessibleName_;
  bool showHint_ = false;
  int tabOrder_ = -1;
  bool ownFont_ = false;
  TFontSpec font_;
  std::unique_ptr<TControlView> view_;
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

 protected:
  using TControl::TControl;

 private:
  std::vector<std::unique_ptr<TControl>> children_;
};
