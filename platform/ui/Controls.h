#pragma once
// Our own small control vocabulary. Positions are design pixels in the parent's client area.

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

class TButton : public TControl {
 public:
  TButton(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);  // '&' marks the mnemonic letter
  std::string Caption() const;
  // As if the user clicked it, also on a window that is hidden (the program's own call).
  void Click();
  TNotifyEvent OnClick;

 private:
  unsigned long pressedAt_ = 0;  // the forms' visibility changes counted at the last press
  bool clickingFromCode_ = false;
};

// Sizes itself to its text, in its font, whenever the text or the font changes.
class TLabel : public TControl {
 public:
  TLabel(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
};

// Disabled: drawn greyed, never focused, passed over by Tab.
class TEdit : public TControl {
 public:
  TEdit(TWinControl* parent, std::string name);
  void SetText(const std::string& text);
  std::string Text() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;
};

// Raised bevel; its caption is kept but never shown.
class TPanel : public TWinControl {
 public:
  TPanel(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }

 private:
  std::string caption_;
};

// Exclusive within its parent panel: checking one clears the others there.
class TRadioButton : public TControl {
 public:
  TRadioButton(TWinControl* parent, std::string name);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  bool Checked() const;
  // Unchecking leaves the panel with none checked.
  void SetChecked(bool checked);
};

enum TScrollBarKind { sbHorizontal, sbVertical };

// Position is kept within Min and Max; line and page steps are 1; the position follows the thumb
// while it is dragged; a vertical bar has its minimum at the top. Keys: Right and Down step
// towards Max, Left and Up towards Min, PageDown and PageUp by the page step, End and Home go to
// Max and Min. OnChange runs synchronously inside every real change of the position, whoever
// made it; never when it stays the same.
class TScrollBar : public TControl {
 public:
  TScrollBar(TWinControl* parent, std::string name, TScrollBarKind kind);
  // Design values: taken without running OnChange.
  void SetParams(int min, int max, int position);
  int Min() const;
  int Max() const;
  int Position() const;
  void SetPosition(int position);
  TScrollBarKind Kind() const { return kind_; }
  TNotifyEvent OnChange;

 private:
  TScrollBarKind kind_;
  bool designing_ = false;
};
