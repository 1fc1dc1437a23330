#pragma once
// The Qt widget that shows a control on screen, for the Qt side only: the views themselves, and
// the tests that look at the windows as Qt draws them. The controls' own vocabulary names no Qt
// type.

class QWidget;
class TControl;

// None without a window system, or for a control whose view is not one of Qt's widgets.
QWidget* WidgetOf(const TControl& control);
