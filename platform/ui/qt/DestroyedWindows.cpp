#include "DestroyedWindows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <memory>

namespace {

QWidget* TopLevelWithWindow(WId id) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() != nullptr && widget->windowHandle()->handle() != nullptr &&
        widget->internalWinId() == id) {
      return widget;
    }
  }
  return nullptr;
}

class DestroyedWindowFilter : public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowFilter(std::function<void(QWidget&, bool)> handler)
      : handler_(std::move(handler)) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) {
      return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Only a window's own notice: its parent's copy names the child in another field.
    if (destroyed->event != destroyed->window) {
      return false;
    }
    // A window the program destroys itself is no longer any widget's by the time its notice
    // comes. The rest waits for the event loop: Qt is in the middle of reading the server.
    const WId id = destroyed->window;
    QMetaObject::invokeMethod(
        qApp,
        [this, id] {
          QPointer<QWidget> widget = TopLevelWithWindow(id);
          if (widget == nullptr) {
            return;
          }
          const bool shown = widget->isVisible();
          ForgetNativeWindow(*widget);
          if (widget != nullptr) {
            handler_(*widget, shown);
          }
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  // Let go of, so that the next show makes a new one.
  static void ForgetNativeWindow(QWidget& widget) { widget.windowHandle()->destroy(); }

  std::function<void(QWidget&, bool)> handler_;
};

}  // namespace

void WatchDestroyedWindows(std::function<void(QWidget&, bool)> handler) {
  static std::unique_ptr<DestroyedWindowFilter> filter;
  if (filter != nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
    return;
  }
  filter = std::make_unique<DestroyedWindowFilter>(std::move(handler));
  QCoreApplication::instance()->installNativeEventFilter(filter.get());
}
