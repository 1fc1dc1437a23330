#include "FormPictures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "Forms.h"
#include "qt/ControlWidget.h"

namespace {

// Where the last glyph ends: trailing blanks take no room on screen.
int TextWidth(const QWidget& widget, QString text) {
  while (text.endsWith(QLatin1Char(' '))) {
    text.chop(1);
  }
  return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, text).width();
}

// The rectangle a style leaves for a button's text.
int ContentsWidth(const QAbstractButton& button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.rect = button.rect();
  return button.style()->subElementRect(element, &option, &button).width();
}

// The room a line edit leaves for its text: inside its frame, less the margin Qt keeps there.
int ContentsWidth(const QLineEdit& edit) {
  constexpr int kHorizontalMargin = 2;  // QLineEdit's own, on each side
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  return contents.width() - 2 * kHorizontalMargin;
}

}  // namespace

TCaptionRoom CaptionRoom(const TControl& control) {
  control.Width();  // a label not yet on screen takes its fitted size first
  const QWidget* widget = WidgetOf(control);
  TCaptionRoom room;
  room.TextHeight = QFontMetrics(widget->font()).height();
  if (auto* label = qobject_cast<const QLabel*>(widget)) {
    room.Needed = TextWidth(*label, label->text());
    room.Available = label->contentsRect().width();
  } else if (auto* button = qobject_cast<const QPushButton*>(widget)) {
    room.Needed = TextWidth(*button, button->text());
    room.Available = ContentsWidth(*button, QStyle::SE_PushButtonContents);
  } else if (auto* radio = qobject_cast<const QRadioButton*>(widget)) {
    room.Needed = TextWidth(*radio, radio->text());
    room.Available = ContentsWidth(*radio, QStyle::SE_RadioButtonContents);
  } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    room.Needed = TextWidth(*edit, edit->text());
    room.Available = ContentsWidth(*edit);
  } else {
    room.TextHeight = 0;
  }
  return room;
}

bool SaveFormPicture(TForm& form, const std::string& path) {
  // Labels of a form not on screen are fitted to their texts when asked to lay out.
  for (QLabel* label : WidgetOf(form)->findChildren<QLabel*>()) {
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(label, &layout);
  }
  return WidgetOf(form)->grab().save(QString::fromStdString(path), "PNG");
}
