#include "Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "Application.h"
#include "ControlWidgets.h"
#include "UiTestingHooks.h"

namespace {

// The window's frame as designed: outer size minus client size (sizeable border and caption).
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

std::function<void(TForm*, bool)>& VisibilityObserver() {
  static std::function<void(TForm*, bool)> observer;
  return observer;
}

unsigned long g_visibilityChanges = 0;

void NotifyVisibility(TForm* form, bool visible) {
  if (VisibilityObserver()) {
    VisibilityObserver()(form, visible);
  }
}

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Closing is the form's decision: its handler, or the default below, hides it. A close
    // that reaches a window already hidden (queued while another took over) does nothing.
    event->ignore();
    if (isVisible()) {
      form_->RequestClose();
    }
  }

 private:
  TForm* form_;
};

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

// Drops the keys, clicks and mnemonics that reach a form, or a control of it, while it is
// hidden: the window system may still deliver what was queued for a window that has just given
// way to another, or for a control that has just been hidden.
class HiddenFormInputFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsUserInput(event->type()) || !watched->isWidgetType()) {
      return false;
    }
    const auto* widget = static_cast<QWidget*>(watched);
    return dynamic_cast<const FormWidget*>(widget->window()) != nullptr && !widget->isVisible();
  }
};

void InstallHiddenFormInputFilter() {
  static QPointer<QObject> filter;
  if (filter.isNull() && QCoreApplication::instance() != nullptr) {
    filter = new HiddenFormInputFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
  }
}

// A button held down (by the mouse, Space or a mnemonic) when its window hides is let go, so
// that it neither clicks later nor shows pressed when the window comes back.
void ReleaseButtons(QWidget* form) {
  for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
    if (button->isDown()) {
      button->setDown(false);
    }
  }
}

// Fits the window's labels when the window system first shows the window, before Qt paints it.
class LabelFitter : public QObject {
 public:
  explicit LabelFitter(QWidget* form) : QObject(form), form_(form) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      FitLabelsIn(*form_);
    }
    return false;
  }

 private:
  QWidget* form_;
};

void FitLabelsWhenExposed(QWidget* form) {
  form->winId();
  QWindow* window = form->windowHandle();
  // (By name: the watcher has no meta-object of its own for findChild to tell it by.)
  const QString name = QStringLiteral("labelFitter");
  if (window != nullptr && form->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
    auto* fitter = new LabelFitter(form);
    fitter->setObjectName(name);
    window->installEventFilter(fitter);
  }
}

// Holds back work until a window has been painted once: it watches the window for its first
// exposure and the whole application for input, whichever comes first.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWindow* window, std::function<void()> work)
      : QObject(window), window_(window), work_(std::move(work)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
      Stop();
      QCoreApplication::sendEvent(window_, event);  // the window's other watchers, then Qt paints
      Finish();
      return true;
    }
    if (IsUserInput(event->type())) {
      Stop();
      Finish();
    }
    return false;
  }

 private:
  void Stop() {
    window_->removeEventFilter(this);
    QCoreApplication::instance()->removeEventFilter(this);
  }
  void Finish() {
    const std::function<void()> work = std::move(work_);
    deleteLater();
    work();
  }

  QWindow* window_;
  std::function<void()> work_;
};

}  // namespace

void RunWhenFirstPainted(QWidget& window, std::function<void()> work) {
  window.winId();
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->isExposed()) {
    work();
    return;
  }
  auto* watcher = new AfterFirstPaint(handle, std::move(work));
  handle->installEventFilter(watcher);
  QCoreApplication::instance()->installEventFilter(watcher);
}

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name), new FormWidget(this)) {
  InstallHiddenFormInputFilter();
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
    FitLabelsWhenExposed(Widget());
  }
  ++g_visibilityChanges;
  if (!visible) {
    ReleaseButtons(Widget());
  }
  TControl::SetVisible(visible);
  NotifyVisibility(this, visible);
}

unsigned long TForm::VisibilityChanges() {
  return g_visibilityChanges;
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

void testing_hooks::SetVisibilityObserver(std::function<void(TForm*, bool)> observer) {
  VisibilityObserver() = std::move(observer);
}
