#pragma once
// The Qt widgets that show the controls on screen, for the Qt side only: the views themselves,
// and the tests that look at the windows as Qt draws them. The controls' own vocabulary names
// no Qt type.

class QWidget;
class TControl;
class TForm;

// None without a window system, or for a control whose view is not one of Qt's widgets.
QWidget* WidgetOf(const TControl& control);

// The widget that has the focus when the window first opens: the first in tab order, the
// window's tab order applied. None without a window system, or where nothing takes the focus.
QWidget* FirstInTabOrder(TForm& form);
