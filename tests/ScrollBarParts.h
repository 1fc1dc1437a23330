#pragma once
// Where a scroll bar's arrows, trough and thumb are drawn, to aim the mouse at them.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "Controls.h"
#include "qt/ControlWidget.h"

inline QRect PartOf(const TScrollBar& bar, QStyle::SubControl part) {
  auto* widget = static_cast<QScrollBar*>(WidgetOf(bar));
  QStyleOptionSlider option;
  option.initFrom(widget);
  option.orientation = widget->orientation();
  option.minimum = widget->minimum();
  option.maximum = widget->maximum();
  option.sliderPosition = widget->sliderPosition();
  option.sliderValue = widget->value();
  option.singleStep = widget->singleStep();
  option.pageStep = widget->pageStep();
  option.upsideDown = widget->invertedAppearance();
  option.subControls = QStyle::SC_All;
  return widget->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, widget);
}
