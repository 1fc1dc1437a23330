#include "PainterFont.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "InstalledFaces.h"

namespace {

// Measured this large, the ratio of cell to character height is free of rounding by size.
constexpr int kProbePixels = 1000;

}  // namespace

QFont PrinterFont(const TTextStyle& style, QPaintDevice& device) {
  QFont font(MapFace(style.Face));
  // Outlines at every size, no hinting and no kerning: the text stands as the font designs it,
  // the same on a picture and in a PDF. The sheets' texts are all in the face itself, so no
  // other face is merged in for missing characters, which spares the search for fallbacks.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  if (style.Height < 0) {
    font.setPixelSize(-style.Height);
  } else if (style.Height > 0) {
    QFont probe = font;
    probe.setPixelSize(kProbePixels);
    const QFontMetricsF metrics(probe, &device);
    const double cell = metrics.ascent() + metrics.descent();
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(style.Height * kProbePixels / cell))));
  } else {
    // Height 0 asks for the default size: 12 points at the device's resolution.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(device.logicalDpiY() / 6.0))));
  }
  return font;
}
