#include "Label.h"

#include <QEvent>
#include <QLabel>

#include "ControlWidgets.h"

namespace {

// Keeps its size fitted to its text, also when the font comes from a parent later on. Fitting
// measures the text, which loads the font: a label not on screen is fitted when it is shown or
// asked to lay out (not when Qt polishes it, which it does to hidden windows too), so the
// windows hidden at start-up and in the exporter cost little.
class AutoSizeLabel : public QLabel {
 public:
  explicit AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  void Fit() {
    stale_ = true;
    if (isVisible()) {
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
  bool stale_ = false;
};

}  // namespace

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
