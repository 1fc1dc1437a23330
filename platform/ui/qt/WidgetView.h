#pragma once
// Internal to the views: the Qt widget behind each control, and what the views share.

#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Control.h"
#include "ControlView.h"
#include "ControlWidget.h"

inline QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// No modifier but the keypad's and Shift.
inline bool IsPlainKey(const QKeyEvent* event) {
  return (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

// A control's widget: shows what every control has (bounds, visibility, hint, font). The widget
// belongs to its parent's widget, a window's to the window's view.
class TWidgetView : public TControlView {
 public:
  TWidgetView(TControl& control, QWidget* widget);
  QWidget* Widget() const { return widget_; }
  void Show(TChange what) override;

 protected:
  // While the view shows the control's state, the widget's signals are not the user's doing.
  class Applying {
   public:
    explicit Applying(TWidgetView& view) : view_(view), was_(view.applying_) {
      view_.applying_ = true;
    }
    ~Applying() { view_.applying_ = was_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

   private:
    TWidgetView& view_;
    bool was_;
  };
  bool IsApplying() const { return applying_; }

 private:
  QPointer<QWidget> widget_;  // gone first when a window is destroyed
  TControl& control_;
  bool applying_ = false;
};

// The parent's widget, for a new control's widget; none for a window.
QWidget* ParentWidget(const TControl& control);

// The views of each kind of control, made by the window system.
std::unique_ptr<TControlView> MakeFormView(class TForm& form);
std::unique_ptr<TControlView> MakePanelView(class TPanel& panel);
std::unique_ptr<TControlView> MakeLabelView(class TLabel& label);
std::unique_ptr<TControlView> MakeEditView(class TEdit& edit);
std::unique_ptr<TControlView> MakeButtonView(class TButton& button);
std::unique_ptr<TControlView> MakeRadioButtonView(class TRadioButton& radio);
std::unique_ptr<TControlView> MakeScrollBarView(class TScrollBar& bar);

// Orders the keyboard focus chain by tab order, panels' controls within their panel's turn.
// Gives the first of the chain, or none.
QWidget* ApplyTabOrder(const TWinControl& container);

// Fits the labels of a window that are waiting for it to be on screen (the window is about to be
// painted, or pictured).
void FitLabelsIn(QWidget& window);

// Runs `work` once: right after the window, already shown, has been painted for the first time,
// or before the first user input anywhere in the application if that comes sooner.
void RunWhenFirstPainted(QWidget& window, std::function<void()> work);

// Drops the user's input to the forms, or their controls, that are hidden; installed once.
void InstallHiddenFormInputFilter();
