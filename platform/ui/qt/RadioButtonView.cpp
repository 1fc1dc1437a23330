#include <QRadioButton>
#include <algorithm>

#include "RadioButton.h"
#include "WidgetView.h"

namespace {

// A panel's radio buttons are one stop of the Tab key, at the checked one (any of them while
// none is checked); the arrow keys move within the group.
void KeepTabStopOnChecked(QWidget* panel) {
  const QList<QRadioButton*> radios =
      panel->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  const bool anyChecked = std::any_of(radios.begin(), radios.end(),
                                      [](QRadioButton* radio) { return radio->isChecked(); });
  for (QRadioButton* radio : radios) {
    radio->setFocusPolicy(!anyChecked || radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

class RadioButtonView : public TWidgetView {
 public:
  explicit RadioButtonView(TRadioButton& radio)
      : TWidgetView(radio, new QRadioButton(ParentWidget(radio))), radio_(radio) {
    auto* widget = static_cast<QRadioButton*>(Widget());
    if (widget->parentWidget() != nullptr) {
      KeepTabStopOnChecked(widget->parentWidget());
    }
    // Qt clears the others of the group itself; each reports its own state.
    QObject::connect(widget, &QRadioButton::toggled, widget, [this, widget](bool checked) {
      if (widget->parentWidget() != nullptr) {
        KeepTabStopOnChecked(widget->parentWidget());
      }
      if (!IsApplying()) {
        radio_.TakeViewChecked(checked);
      }
    });
  }
  void Show(TChange what) override {
    auto* widget = static_cast<QRadioButton*>(Widget());
    if (widget == nullptr) {
      return;
    }
    const Applying applying(*this);
    switch (what) {
      case TChange::Caption:
        widget->setText(FromUtf8(radio_.Caption()));
        break;
      case TChange::Checked:
        if (radio_.Checked()) {
          widget->setChecked(true);
        } else if (widget->isChecked()) {
          // Qt keeps the checked member of an exclusive group checked; step outside the group.
          widget->setAutoExclusive(false);
          widget->setChecked(false);
          widget->setAutoExclusive(true);
        }
        break;
      default:
        TWidgetView::Show(what);
        break;
    }
  }

 private:
  TRadioButton& radio_;
};

}  // namespace

std::unique_ptr<TControlView> MakeRadioButtonView(TRadioButton& radio) {
  return std::make_unique<RadioButtonView>(radio);
}
