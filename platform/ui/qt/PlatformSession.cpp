#include "PlatformSession.h"

#include <unistd.h>
#include <QApplication>
#include <QStyle>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Application.h"
#include "BuildSettings.h"
#include "Forms.h"
#include "InstalledFaces.h"
#include "Printer.h"
#include "QtWindowSystem.h"

namespace {

QString g_displayFailure;  // what the window system said while the Qt application started

// While the Qt application starts, a failure to reach the display is fatal in Qt: turn it into
// one plain line and exit code 1, not a crash. Qt's other start-up chatter is not shown.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const QString first = message.section(QLatin1Char('\n'), 0, 0);
  if (type == QtFatalMsg) {
    const QString reason = g_displayFailure.isEmpty() ? first : g_displayFailure;
    std::fprintf(stderr, "korvane: cannot open a graphical display (%s)\n", qPrintable(reason));
    std::fflush(stderr);
    _exit(1);
  }
  if (message.contains(QLatin1String("could not connect"))) {
    g_displayFailure = first;
  }
}

bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::string(platform).rfind("xcb", 0) != 0 &&
      std::string(platform).rfind("wayland", 0) != 0) {
    return true;  // offscreen, minimal, vnc ...
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

// libwayland finds a display named relative to XDG_RUNTIME_DIR only; without that folder it
// writes a line of its own to standard error and Qt goes on to X11. Such a Wayland display is
// not offered to Qt: X11 is tried straight away, or, with no X display either, the reason is
// the program's one line. False when that line has been written.
bool KeepReachableWaylandOnly() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* socket = std::getenv("WAYLAND_SOCKET");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if ((platform != nullptr && *platform != '\0') || wayland == nullptr || *wayland == '\0' ||
      *wayland == '/' || (socket != nullptr && *socket != '\0') ||
      (runtime != nullptr && *runtime == '/')) {
    return true;
  }
  unsetenv("WAYLAND_DISPLAY");
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0') {
    return true;
  }
  std::fprintf(stderr,
               "korvane: cannot open a graphical display (WAYLAND_DISPLAY is set, but not "
               "XDG_RUNTIME_DIR, the folder of its socket; DISPLAY is not set)\n");
  return false;
}

}  // namespace

struct TPlatformSession::Impl {
  std::unique_ptr<QApplication> app;
  std::unique_ptr<TQtWindowSystem> windowSystem;
};

TPlatformSession::TPlatformSession(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  if (!KeepReachableWaylandOnly()) {
    return;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "korvane: no graphical display is available (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set)\n");
    return;
  }
  QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
  impl_->app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  // Qt takes the user's locale for the C library too; numbers are written and read with a
  // decimal point whatever the language.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setApplicationName(QStringLiteral("korvane"));
  // Lets Wayland desktops match the windows to the launcher and its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  // The classic look, with its grey face and 3D bevels, that the layouts were drawn for.
  if (QApplication::setStyle(QStringLiteral("Windows")) != nullptr) {
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFaceSubstitutes();
  impl_->windowSystem = std::make_unique<TQtWindowSystem>();
  SetWindowSystem(impl_->windowSystem.get());
  Application = new TApplication();
  ok_ = true;
}

TPlatformSession::~TPlatformSession() {
  if (Printer()->Printing()) {
    Printer()->Abort();
  }
  delete Application;
  Application = nullptr;
  SetWindowSystem(nullptr);
  impl_->windowSystem.reset();
  impl_->app.reset();
}
