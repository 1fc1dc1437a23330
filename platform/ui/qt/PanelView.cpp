/*
 * Gives a panel its view, a plain TWidgetView over a raised QFrame, so the shared Show handles its
 * changes.
 */
#include <QFrame>

#include "Panel.h"
#include "WidgetView.h"

namespace {

QFrame* RaisedFrame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
  return frame;
}

}  // namespace

std::unique_ptr<TControlView> MakePanelView(TPanel& panel) {
  return std::make_unique<TWidgetView>(panel, RaisedFrame(ParentWidget(panel)));
}
