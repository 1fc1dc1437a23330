#include "Forms.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include "Application.h"

namespace {

// The window's frame as designed: outer size minus client size (sizeable border and caption).
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

std::function<void(TForm*, bool)>& VisibilityObserver() {
  static std::function<void(TForm*, bool)> observer;
  return observer;
}

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Closing is the form's decision: its handler, or the default below, hides it.
    event->ignore();
    form_->RequestClose();
  }

 private:
  TForm* form_;
};

}  // namespace

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name), new FormWidget(this)) {
  Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
  SetFont(TFontSpec{});
}

TForm::~TForm() {
  // The Qt widgets go first, so that no signal reaches a control being destroyed.
  delete Widget();
}

void TForm::SetCaption(const std::string& caption) {
  Widget()->setWindowTitle(QString::fromStdString(caption));
}

std::string TForm::Caption() const {
  return Widget()->windowTitle().toStdString();
}

void TForm::SetBorderIcons(unsigned icons) {
  borderIcons_ = icons;
  Qt::WindowFlags flags = Qt::Window;
  if (!(icons & biSystemMenu)) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons & biMinimize) {
      flags |= Qt::WindowMinimizeButtonHint;
    }
    if (icons & biMaximize) {
      flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  Widget()->setWindowFlags(flags);
}

void TForm::SetFormBounds(int left, int top, int width, int height) {
  Widget()->move(left, top);
  Widget()->resize(width - kFrameWidth, height - kFrameHeight);
}

int TForm::ClientWidth() const {
  return Widget()->width();
}

int TForm::ClientHeight() const {
  return Widget()->height();
}

void TForm::SetIcon(const std::string& resourceName) {
  const QString path = resourceName == "ALTICON" ? QStringLiteral(":/icons/altitude.png")
                                                 : QStringLiteral(":/icons/korvane.png");
  // Read by Qt's own PNG reader: left to find the reader itself, Qt loads every image-format
  // plugin first to ask each whether it reads PNG.
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  Widget()->setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) {
    return;
  }
  if (visible) {
    EnsureTabOrder();
    DropSystemMenu();
  }
  TControl::SetVisible(visible);
  NotifyVisibility(this, visible);
}

void TForm::DropSystemMenu() {
  if (borderIcons_ & biSystemMenu) {
    return;
  }
  // Qt puts the system menu back on any window with minimize or maximize buttons; the window
  // system's own window takes the flags as they were asked for.
  Widget()->winId();
  if (QWindow* window = Widget()->windowHandle()) {
    window->setFlags(window->flags() & ~Qt::WindowSystemMenuHint);
  }
}

void TForm::EnsureTabOrder() {
  // The controls are made after the form itself, so the chain is laid when first needed.
  if (!tabOrderApplied_) {
    firstInTabOrder_ = ApplyTabOrder();
    tabOrderApplied_ = true;
    // The window opens with the focus there; Qt would start wherever the chain was cut.
    if (firstInTabOrder_ != nullptr) {
      firstInTabOrder_->setFocus(Qt::OtherFocusReason);
    }
  }
}

namespace {

TControl* FindControl(const TWinControl& container, const QWidget* widget) {
  for (const auto& child : container.Children()) {
    if (child->Widget() == widget) {
      return child.get();
    }
    if (auto* inner = dynamic_cast<const TWinControl*>(child.get())) {
      if (TControl* found = FindControl(*inner, widget)) {
        return found;
      }
    }
  }
  return nullptr;
}

}  // namespace

std::vector<TControl*> TForm::TabSequence() {
  EnsureTabOrder();
  // The same test as Qt's own Tab handling: takes Tab focus, enabled, not hidden in the form.
  std::vector<TControl*> sequence;
  QWidget* form = Widget();
  QWidget* start = firstInTabOrder_ != nullptr ? firstInTabOrder_ : form;
  QWidget* w = start;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form)) {
      if (TControl* control = FindControl(*this, w)) {
        sequence.push_back(control);
      }
    }
    w = w->nextInFocusChain();
  } while (w != start);
  return sequence;
}

void TForm::RequestClose() {
  if (OnClose) {
    Fire(OnClose);
    return;
  }
  if (Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  SetVisible(false);
}

void TForm::SetVisibilityObserver(std::function<void(TForm*, bool)> observer) {
  VisibilityObserver() = std::move(observer);
}

void TForm::NotifyVisibility(TForm* form, bool visible) {
  if (VisibilityObserver()) {
    VisibilityObserver()(form, visible);
  }
}
