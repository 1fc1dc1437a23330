#include "RadioButton.h"

#include <QRadioButton>
#include <algorithm>

#include "ControlWidgets.h"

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

}  // namespace

TRadioButton::TRadioButton(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), new QRadioButton(ParentWidget(parent))) {
  auto* radio = static_cast<QRadioButton*>(Widget());
  if (radio->parentWidget() == nullptr) {
    return;
  }
  KeepTabStopOnChecked(radio->parentWidget());
  QObject::connect(radio, &QRadioButton::toggled, radio,
                   [radio] { KeepTabStopOnChecked(radio->parentWidget()); });
}

void TRadioButton::SetCaption(const std::string& caption) {
  static_cast<QRadioButton*>(Widget())->setText(FromUtf8(caption));
}

std::string TRadioButton::Caption() const {
  return static_cast<QRadioButton*>(Widget())->text().toStdString();
}

bool TRadioButton::Checked() const {
  return static_cast<QRadioButton*>(Widget())->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
  auto* radio = static_cast<QRadioButton*>(Widget());
  if (!checked && radio->isChecked()) {
    // Qt keeps the checked member of an exclusive group checked; step outside the group.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
    return;
  }
  radio->setChecked(checked);
}
