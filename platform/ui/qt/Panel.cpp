/*
 * Builds a panel on a QFrame made under the parent's widget, with a raised one-pixel edge.
 */
#include "Panel.h"

#include <QFrame>

#include "ControlWidgets.h"

TPanel::TPanel(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new QFrame(ParentWidget(parent))) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
}
