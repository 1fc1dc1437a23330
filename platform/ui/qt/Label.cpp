#include "Label.h"

#include <QEvent>
#include <QLabel>

#include "ControlWidgets.h"

namespace {

// Keeps its size fitted to its text, also when the font comes from a parent later on.
class AutoSizeLabel : public QLabel {
 public:
  explicit AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  void Fit() { resize(sizeHint()); }

 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
      Fit();
    }
  }
};

}  // namespace

TLabel::TLabel(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new AutoSizeLabel(ParentWidget(parent))) {}

void TLabel::SetCaption(const std::string& caption) {
  auto* label = static_cast<AutoSizeLabel*>(Widget());
  label->setText(FromUtf8(caption));
  label->Fit();
}

std::string TLabel::Caption() const {
  return static_cast<QLabel*>(Widget())->text().toStdString();
}
