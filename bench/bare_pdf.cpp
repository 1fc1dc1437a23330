// The bare counterpart of a PDF export: plain Qt drawing the operations of a recording (the
// exporter's text output) straight into a PDF, one painter call each, with no windows.
//   bare_pdf RECORDING.txt OUT.pdf DOTS_PER_INCH

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cstdlib>

// Exits with 2 on a wrong argument count and 1 when the recording cannot be opened or the painter
// cannot end properly.
int main(int argc, char** argv) {
  if (argc != 4) {
    return 2;
  }
  // Has to precede the QGuiApplication, which picks its platform plugin when constructed; the 1
  // overrides a value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  QFile recording(QString::fromLocal8Bit(argv[1]));
  if (!recording.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return 1;
  }
  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  // At this resolution one painter unit is one dot, so with zero margins the recorded coordinates
  // are used unscaled from the paper's corner.
  writer.setResolution(std::atoi(argv[3]));
  writer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter(&writer);
  QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter.setPen(pen);
  const QRegularExpression number(QStringLiteral("-?\\d+"));
  const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\"$"));
  while (!recording.atEnd()) {
    const QString line = QString::fromUtf8(recording.readLine()).trimmed();
    QList<int> n;
    // Digits inside a quoted text are collected too, but they come last; that is why a text line
    // may hold more than four numbers while lines and rectangles need exactly five.
    for (auto it = number.globalMatch(line); it.hasNext();) {
      n.append(it.next().captured().toInt());
    }
    if (line.startsWith(QLatin1String("page"))) {
      writer.newPage();
    } else if (line.startsWith(QLatin1String("line")) && n.size() == 5) {
      if (pen.width() != n[4]) {
        pen.setWidth(n[4]);
        painter.setPen(pen);
      }
      painter.drawLine(n[0], n[1], n[2], n[3]);
    } else if (line.startsWith(QLatin1String("rect")) && n.size() == 5) {
      if (pen.width() != n[4]) {
        pen.setWidth(n[4]);
        painter.setPen(pen);
      }
      // The recorded right and bottom edges are exclusive, while drawRect puts its far edge at x +
      // width: 10 to 20 gives width 9 and an edge at 19.
      painter.drawRect(n[0], n[1], n[2] - n[0] - 1, n[3] - n[1] - 1);
    } else if (line.startsWith(QLatin1String("text")) && n.size() >= 4) {
      QFont font(QStringLiteral("Liberation Serif"));
      font.setPixelSize(n[3]);
      painter.setFont(font);
      // drawText expects a baseline, so the recorded y is moved down by the pixel size: y 100 at
      // size 40 draws at 140.
      painter.drawText(n[0], n[1] + n[3], quoted.match(line).captured(1));
    }
  }
  return painter.end() ? 0 : 1;
}
