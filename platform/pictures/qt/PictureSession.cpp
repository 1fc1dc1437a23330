#include "PictureSession.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "InstalledFaces.h"

namespace {

const char* g_program = "";

// Qt's start-up chatter (about a missing runtime folder, say) is not the program's output.
void QuietStartup(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", g_program,
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stderr);
    std::_Exit(1);
  }
}

}  // namespace

struct TPictureSession::Impl {
  std::unique_ptr<QGuiApplication> app;
};

TPictureSession::TPictureSession(std::string programName)
    : name_(std::move(programName)), impl_(std::make_unique<Impl>()) {
  // The offscreen platform needs no display, and no platform theme looks for a desktop.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  argv_[0] = name_.data();
  g_program = name_.c_str();
  QtMessageHandler previous = qInstallMessageHandler(QuietStartup);
  impl_->app = std::make_unique<QGuiApplication>(argc_, argv_);
  qInstallMessageHandler(previous);
  // Numbers are written and read with a decimal point whatever the language.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setApplicationName(QStringLiteral("korvane"));
  InstallFaceSubstitutes();
  ok_ = true;
}

TPictureSession::~TPictureSession() {
  impl_->app.reset();
}

void InstallPictureFaces() {
  InstallFaceSubstitutes();
}
