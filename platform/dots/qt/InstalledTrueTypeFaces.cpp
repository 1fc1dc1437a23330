#include "InstalledTrueTypeFaces.h"

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <map>
#include <memory>
#include <mutex>

#include "FaceNames.h"
#include "PrinterError.h"

namespace {

std::unique_ptr<TTrueTypeFace> LoadFace(const std::string& face) {
  QFont font(QString::fromStdString(InstalledFaceName(face)));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoFontMerging));
  const QRawFont raw = QRawFont::fromFont(font);
  std::map<std::string, std::string> tables;
  if (raw.isValid()) {
    for (const char* tag : {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cmap"}) {
      const QByteArray bytes = raw.fontTable(tag);
      tables[tag] = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
  }
  auto loaded = std::make_unique<TTrueTypeFace>(std::move(tables));
  if (!loaded->Valid()) {
    throw EPrinterError("The font \"" + InstalledFaceName(face) +
                        "\" is not installed with TrueType outlines, so its texts cannot be "
                        "drawn.");
  }
  return loaded;
}

}  // namespace

const TTrueTypeFace& InstalledTrueTypeFace(const std::string& face) {
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<TTrueTypeFace>> faces;
  const std::lock_guard<std::mutex> lock(guard);
  std::unique_ptr<TTrueTypeFace>& found = faces[face];
  if (!found) {
    found = LoadFace(face);
  }
  return *found;
}
