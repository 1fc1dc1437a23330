// The bare counterpart of the program's start: plain Qt, one window with the main menu's caption
// and its four buttons, shown at once; closing it ends the process.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Help with setting circles - Main Menu"));
  window.resize(435, 176);
  const char* const captions[] = {"&Calibrate Printer", "&Altitude ", "A&zimuth", "E&xit"};
  int x = 8;
  for (const char* caption : captions) {
    auto* button = new QPushButton(QString::fromLatin1(caption), &window);
    button->setGeometry(x, 56, 89, 41);
    x += 104;
  }
  window.show();
  return QApplication::exec();
}
