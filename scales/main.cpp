// korvane-scales: the ring and the tape in one window.

#include <QApplication>
#include <clocale>

#include "BuildSettings.h"
#include "PictureSession.h"
#include "ScalesWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("korvane-scales"));
  QApplication::setApplicationDisplayName(QStringLiteral("Korvane Scales"));
  QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  QApplication::setDesktopFileName(QStringLiteral(KORVANE_SCALES_APP_ID));
  // Numbers are read and written with a decimal point, as the exporter's options take them.
  std::setlocale(LC_NUMERIC, "C");
  InstallPictureFaces();
  ScalesWindow window;
  window.show();
  return QApplication::exec();
}
