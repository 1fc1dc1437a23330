#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

#include "Panel.h"
#include "WidgetView.h"

namespace {

class PanelFrame : public QFrame {
 public:
  using QFrame::QFrame;
};

// A panel is a group of the controls in it to a screen reader, named by its title.
QAccessibleInterface* PanelAccessibility(const QString&, QObject* object) {
  if (auto* panel = dynamic_cast<PanelFrame*>(object)) {
    return new QAccessibleWidget(panel, QAccessible::Grouping);
  }
  return nullptr;
}

QFrame* RaisedFrame(QWidget* parent) {
  static const bool installed = [] {
    QAccessible::installFactory(PanelAccessibility);
    return true;
  }();
  (void)installed;
  auto* frame = new PanelFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
  return frame;
}

}  // namespace

std::unique_ptr<TControlView> MakePanelView(TPanel& panel) {
  return std::make_unique<TWidgetView>(panel, RaisedFrame(ParentWidget(panel)));
}
