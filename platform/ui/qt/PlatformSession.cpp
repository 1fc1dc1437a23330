#include "PlatformSession.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QStyle>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool StartsWith(const std::string& text, const char* start) {
  return text.rfind(start, 0) == 0;
}

// Whether Qt's Wayland platform has a compositor's socket to connect to; if not, why not.
// Asked before Qt is started, so that its Wayland library never runs where it would only print
// its own complaints.
bool WaylandReachable(std::string& why) {
  const std::string display = Variable("WAYLAND_DISPLAY");
  if (display.empty()) {
    why = "Wayland: WAYLAND_DISPLAY is not set";
    return false;
  }
  std::string socket = display;
  if (display.front() != '/') {
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
      why = "Wayland display \"" + display + "\": XDG_RUNTIME_DIR is not set";
      return false;
    }
    socket = runtime + "/" + display;
  }
  struct stat status = {};
  if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
    why = "Wayland display \"" + display + "\": no socket at " + socket;
    return false;
  }
  return true;
}

bool X11Reachable(std::string& why) {
  if (Variable("DISPLAY").empty()) {
    why = "X11: DISPLAY is not set";
    return false;
  }
  return true;
}

// The window systems to try, in the order Qt would try them, less those that cannot be reached:
// "" (Qt's own choice) for a platform without a display (offscreen, vnc ...), else the platform
// list for QT_QPA_PLATFORM. None when none is left, and failure says what was tried and why
// each could not be.
std::vector<std::string> Platforms(std::string& failure) {
  const std::string asked = Variable("QT_QPA_PLATFORM");
  std::vector<std::string> wanted;
  if (asked.empty()) {
    wanted = Variable("XDG_SESSION_TYPE") == "wayland" ? std::vector<std::string>{"wayland", "xcb"}
                                                       : std::vector<std::string>{"xcb", "wayland"};
  } else {
    for (std::size_t start = 0; start <= asked.size();) {
      const std::size_t end = std::min(asked.find(';', start), asked.size());
      wanted.push_back(asked.substr(start, end - start));
      start = end + 1;
    }
  }
  std::vector<std::string> kept;
  std::vector<std::string> reasons;
  for (const std::string& platform : wanted) {
    std::string why;
    if (StartsWith(platform, "xcb")) {
      if (X11Reachable(why)) {
        kept.push_back(platform);
      } else {
        reasons.push_back(why);
      }
    } else if (StartsWith(platform, "wayland")) {
      if (WaylandReachable(why)) {
        kept.push_back(platform);
      } else {
        reasons.push_back(why);
      }
    } else if (!platform.empty()) {
      return {""};  // offscreen, minimal, vnc ...: Qt's own
    }
  }
  if (kept.empty()) {
    failure = "tried ";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
      failure += (i > 0 ? "; " : "") + reasons[i];
    }
  }
  return kept;
}

}  // namespace

struct TPlatformSession::Impl {
  std::unique_ptr<QApplication> app;
  std::unique_ptr<TQtWindowSystem> windowSystem;
};

TPlatformSession::TPlatformSession(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  std::string failure;
  const std::vector<std::string> platforms = Platforms(failure);
  if (platforms.empty()) {
    std::fprintf(stderr, "korvane: cannot open a graphical display (%s)\n", failure.c_str());
    return;
  }
  if (!platforms.front().empty()) {
    std::string list;
    for (const std::string& platform : platforms) {
      list += (list.empty() ? "" : ";") + platform;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(list));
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
