#include "InstalledFaces.h"

#include <QFontMetricsF>
#include <cmath>

#include "FaceNames.h"

QString MapFace(const std::string& face) {
  return QString::fromStdString(InstalledFaceName(face));
}

void InstallFaceSubstitutes() {
  for (const char* face : {"MS Sans Serif", "Times New Roman"}) {
    QFont::insertSubstitution(QString::fromLatin1(face), MapFace(face));
  }
}

namespace {

// Liberation Sans runs about 5% wider than the screen face it stands in for at these sizes;
// narrowed to 94%, every caption fits the place it was given.
constexpr int kSansSerifStretch = 94;

}  // namespace

QFont ScreenFont(const std::string& face, int height) {
  QFont font(MapFace(face));
  font.setStyleStrategy(QFont::PreferAntialias);
  if (face == "MS Sans Serif") {
    font.setStretch(kSansSerifStretch);
  }
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    // Cell height = ascent + descent; scale the character height to match.
    QFont probe = font;
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    const double cell = metrics.ascent() + metrics.descent();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * 1000.0 / cell))));
  }
  return font;
}
