#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QResizeEvent>
#include <QWindow>

#include "Application.h"
#include "DestroyedWindows.h"
#include "Forms.h"
#include "WidgetView.h"

namespace {

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm& form) : form_(form) {}

  TForm& Form() const { return form_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Closing is the form's decision: its handler, or the default below, hides it. A close
    // that reaches a window already hidden (queued while another took over) does nothing.
    event->ignore();
    if (isVisible()) {
      form_.RequestClose();
    }
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    form_.TakeViewSize(width(), height());
  }

 private:
  TForm& form_;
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

// A form is a window to a screen reader, named by its title; a plain widget would be a filler.
QAccessibleInterface* FormAccessibility(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<FormWidget*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  return nullptr;
}

class FormView : public TWidgetView {
 public:
  explicit FormView(TForm& form) : TWidgetView(form, new FormWidget(form)), form_(form) {
    static const bool installed = [] {
      QAccessible::installFactory(FormAccessibility);
      return true;
    }();
    (void)installed;
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
    // A shown window destroyed from outside is closed as its close box would: a tool window
    // goes back to the menu, the main window ends the program. A hidden one only gets a new
    // native window when next shown.
    WatchDestroyedWindows([](QWidget& widget, bool shown) {
      auto* destroyed = dynamic_cast<FormWidget*>(&widget);
      if (destroyed != nullptr && shown) {
        destroyed->Form().RequestClose();
      }
    });
  }
  // The window's widgets go with it, before the controls behind them.
  ~FormView() override { delete Widget(); }

  void Show(TChange what) override {
    QWidget* widget = Widget();
    if (widget == nullptr) {
      return;
    }
    switch (what) {
      case TChange::Bounds: {
        const TControl::TBounds bounds = form_.Bounds();
        widget->move(bounds.Left, bounds.Top);
        widget->resize(bounds.Width, bounds.Height);
        break;
      }
      case TChange::Caption:
        widget->setWindowTitle(FromUtf8(form_.Caption()));
        break;
      case TChange::BorderIcons:
        widget->setWindowFlags(WindowFlags(form_.BorderIcons()));
        break;
      case TChange::Icon:
        ShowIcon();
        break;
      case TChange::Visible:
        if (form_.Visible()) {
          EnsureTabOrder();
          DropSystemMenu();
          FitLabelsWhenExposed();
        } else {
          ReleaseButtons(widget);
        }
        TWidgetView::Show(what);
        break;
      default:
        TWidgetView::Show(what);
        break;
    }
  }

  QWidget* FirstInTabOrder() {
    EnsureTabOrder();
    return firstInTabOrder_;
  }

 private:
  static Qt::WindowFlags WindowFlags(unsigned icons) {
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
    return flags;
  }

  void ShowIcon() {
    const QString path = form_.Icon() == "ALTICON" ? QStringLiteral(":/icons/altitude.png")
                                                   : QStringLiteral(":/icons/korvane.png");
    // Read by Qt's own PNG reader: left to find the reader itself, Qt loads every image-format
    // plugin first to ask each whether it reads PNG.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    Widget()->setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
  }

  void DropSystemMenu() {
    if (form_.BorderIcons() & biSystemMenu) {
      return;
    }
    // Qt puts the system menu back on any window with minimize or maximize buttons; the window
    // system's own window takes the flags as they were asked for.
    Widget()->winId();
    if (QWindow* window = Widget()->windowHandle()) {
      window->setFlags(window->flags() & ~Qt::WindowSystemMenuHint);
    }
  }

  void EnsureTabOrder() {
    // The controls are made after the form itself, so the chain is laid when first needed.
    if (!tabOrderApplied_) {
      firstInTabOrder_ = ApplyTabOrder(form_);
      tabOrderApplied_ = true;
      // The window opens with the focus there; Qt would start wherever the chain was cut.
      if (firstInTabOrder_ != nullptr) {
        firstInTabOrder_->setFocus(Qt::OtherFocusReason);
      }
    }
  }

  void FitLabelsWhenExposed() {
    if (labelFitter_ != nullptr) {
      return;
    }
    Widget()->winId();
    if (QWindow* window = Widget()->windowHandle()) {
      labelFitter_ = new LabelFitter(Widget());
      window->installEventFilter(labelFitter_);
    }
  }

  TForm& form_;
  bool tabOrderApplied_ = false;
  QWidget* firstInTabOrder_ = nullptr;
  LabelFitter* labelFitter_ = nullptr;  // owned by the window's widget
};

}  // namespace

std::unique_ptr<TControlView> MakeFormView(TForm& form) {
  return std::make_unique<FormView>(form);
}

void InstallHiddenFormInputFilter() {
  static QPointer<QObject> filter;
  if (filter.isNull() && QCoreApplication::instance() != nullptr) {
    filter = new HiddenFormInputFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
  }
}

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

QWidget* FirstInTabOrder(TForm& form) {
  auto* view = dynamic_cast<FormView*>(form.View());
  return view != nullptr ? view->FirstInTabOrder() : nullptr;
}
