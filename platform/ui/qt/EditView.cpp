/*
 * Carries text both ways between an edit control and its Qt line edit: Show copies the control's
 * state to the widget, and edits come back through textChanged.
 */
#include <QLineEdit>

#include "Edit.h"
#include "WidgetView.h"

namespace {

class EditView : public TWidgetView {
 public:
  explicit EditView(TEdit& edit)
      : TWidgetView(edit, new QLineEdit(ParentWidget(edit))), edit_(edit) {
    auto* widget = static_cast<QLineEdit*>(Widget());
    QObject::connect(widget, &QLineEdit::textChanged, widget, [this](const QString& text) {
      // setText in Show emits textChanged too; without this test that echo would return to the
      // control as typing.
      if (!IsApplying()) {
        edit_.TakeViewText(text.toStdString());
      }
    });
  }
  void Show(TChange what) override {
    auto* widget = static_cast<QLineEdit*>(Widget());
    if (widget == nullptr) {
      return;
    }
    const Applying applying(*this);
    switch (what) {
      case TChange::Text:
        // setText moves the cursor to the end and clears the selection and undo history, even for
        // equal text.
        if (widget->text() != FromUtf8(edit_.Text())) {
          widget->setText(FromUtf8(edit_.Text()));
        }
        break;
      case TChange::Enabled:
        widget->setEnabled(edit_.Enabled());
        widget->setFocusPolicy(edit_.Enabled() ? Qt::StrongFocus : Qt::NoFocus);
        break;
      default:
        TWidgetView::Show(what);
        break;
    }
  }

 private:
  TEdit& edit_;
};

}  // namespace

std::unique_ptr<TControlView> MakeEditView(TEdit& edit) {
  return std::make_unique<EditView>(edit);
}
