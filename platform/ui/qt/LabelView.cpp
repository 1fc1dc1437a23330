#include <QEvent>
#include <QLabel>
#include <QWindow>

#include "Label.h"
#include "WidgetView.h"

namespace {

// Keeps its size fitted to its text, also when the font comes from a parent later on. Fitting
// measures the text, which loads the font, the slowest step of a window's first showing: a label
// whose window is not yet on screen is fitted when the window is first exposed, just before it
// is painted (so the window itself appears without waiting for its fonts), or when its size is
// read. The windows hidden at start-up cost little.
class AutoSizeLabel : public QLabel {
 public:
  AutoSizeLabel(TLabel& control, QWidget* parent) : QLabel(parent), control_(control) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  void Fit() {
    stale_ = true;
    if (OnScreen()) {
      FitIfStale();
    }
  }
  void FitIfStale() {
    if (stale_) {
      stale_ = false;
      resize(sizeHint());
      control_.TakeViewSize(width(), height());
    }
  }

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (OnScreen()) {
          FitIfStale();
        }
        break;
      case QEvent::LayoutRequest:
        FitIfStale();
        break;
      default:
        break;
    }
    return QLabel::event(event);
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
      Fit();
    }
  }

 private:
  bool OnScreen() const {
    const QWindow* handle = window()->windowHandle();
    return isVisible() && handle != nullptr && handle->isExposed();
  }

  TLabel& control_;
  bool stale_ = false;
};

class LabelView : public TWidgetView {
 public:
  explicit LabelView(TLabel& label)
      : TWidgetView(label, new AutoSizeLabel(label, ParentWidget(label))), label_(label) {}
  void Show(TChange what) override {
    if (what != TChange::Caption) {
      TWidgetView::Show(what);
      return;
    }
    if (auto* widget = static_cast<AutoSizeLabel*>(Widget())) {
      widget->setText(FromUtf8(label_.Caption()));
      widget->Fit();
    }
  }
  void UpdateSize() override {
    if (auto* widget = static_cast<AutoSizeLabel*>(Widget())) {
      widget->FitIfStale();
    }
  }

 private:
  TLabel& label_;
};

}  // namespace

std::unique_ptr<TControlView> MakeLabelView(TLabel& label) {
  return std::make_unique<LabelView>(label);
}

void FitLabelsIn(QWidget& window) {
  for (QLabel* child : window.findChildren<QLabel*>()) {
    auto* label = dynamic_cast<AutoSizeLabel*>(child);
    if (label != nullptr && label->isVisible()) {
      label->FitIfStale();
    }
  }
}
