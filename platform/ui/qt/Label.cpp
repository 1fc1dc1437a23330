#include "Label.h"

#include <QEvent>
#include <QLabel>
#include <QWindow>

#include "ControlWidgets.h"

namespace {

// Keeps its size fitted to its text, also when the font comes from a parent later on. Fitting
// measures the text, which loads the font, the slowest step of a window's first showing: a label
// whose window is not yet on screen is fitted when the window is first exposed, just before it
// is painted (so the window itself appears without waiting for its fonts), or when its size is
// read. The windows hidden at start-up and in the exporter cost little.
class AutoSizeLabel : public QLabel {
 public:
  explicit AutoSizeLabel(QWidget* parent) : QLabel(parent) {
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

  bool stale_ = false;
};

}  // namespace

void FitLabelsIn(QWidget& window) {
  for (QLabel* child : window.findChildren<QLabel*>()) {
    auto* label = dynamic_cast<AutoSizeLabel*>(child);
    if (label != nullptr && label->isVisible()) {
      label->FitIfStale();
    }
  }
}

TLabel::TLabel(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new AutoSizeLabel(ParentWidget(parent))) {}

void TLabel::SetCaption(const std::string& caption) {
  auto* label = static_cast<AutoSizeLabel*>(Widget());
  label->setText(FromUtf8(caption));
  label->Fit();
}

void TLabel::UpdateSize() const {
  static_cast<AutoSizeLabel*>(Widget())->FitIfStale();
}

std::string TLabel::Caption() const {
  return static_cast<QLabel*>(Widget())->text().toStdString();
}
