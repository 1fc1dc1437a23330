// The faces' own tables, read by the dot drawing: characters to glyphs, advances and outlines
// as the font gives them, and damaged tables that spoil glyphs without reading past their bytes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <map>
#include <random>
#include <string>

#include "FaceNames.h"
#include "TestSession.h"
#include "TrueTypeFace.h"

namespace {

std::map<std::string, std::string> Tables(const std::string& face) {
  QFont font(QString::fromStdString(InstalledFaceName(face)));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoFontMerging));
  const QRawFont raw = QRawFont::fromFont(font);
  std::map<std::string, std::string> tables;
  for (const char* tag : {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cmap"}) {
    const QByteArray bytes = raw.fontTable(tag);
    tables[tag] = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  return tables;
}

TEST(TrueTypeFace, ReadsTheGlyphsAdvancesAndContoursTheFontHolds) {
  TestSession::StartPlatform();
  for (const char* name : {"Times New Roman", "MS Sans Serif"}) {
    SCOPED_TRACE(name);
    const TTrueTypeFace face(Tables(name));
    ASSERT_TRUE(face.Valid());
    EXPECT_EQ(face.UnitsPerEm(), 2048);
    EXPECT_GT(face.Ascent(), face.Descent());
    // Qt's own reading of the same font, at a size of one font unit a pixel.
    QFont font(QString::fromStdString(InstalledFaceName(name)));
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(face.UnitsPerEm());
    const QString text = QStringLiteral("0123456789 .-/Vx\u00b0");
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    ASSERT_EQ(glyphs.size(), text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
      SCOPED_TRACE(text.mid(i, 1).toStdString());
      const unsigned glyph = face.Glyph(text[i].unicode());
      EXPECT_EQ(glyph, glyphs[i]);
      EXPECT_EQ(face.Advance(glyph), std::lround(advances[i].x()));
    }
    // Holes are contours of their own: "8" has two, "o" one, "1" and the space none.
    const struct {
      char32_t character;
      std::size_t contours;
    } shapes[] = {{U'8', 3}, {U'o', 2}, {U'1', 1}, {U' ', 0}};
    for (const auto& shape : shapes) {
      EXPECT_EQ(face.Contours(face.Glyph(shape.character)).size(), shape.contours)
          << static_cast<char>(shape.character);
    }
    EXPECT_EQ(face.Glyph(U'\U0001F52D'), 0u);  // none for a telescope: the missing glyph
  }
}

TEST(TrueTypeFace, DamagedTablesSpoilGlyphsWithoutReadingPastTheirBytes) {
  TestSession::StartPlatform();
  const std::map<std::string, std::string> whole = Tables("Times New Roman");
  std::mt19937 random(20270103);
  for (const auto& [tag, table] : whole) {
    SCOPED_TRACE(tag);
    for (int trial = 0; trial < 40; ++trial) {
      std::map<std::string, std::string> damaged = whole;
      std::string& bytes = damaged[tag];
      if (trial % 2 == 0) {
        bytes.resize(random() % (bytes.size() + 1));  // cut short
      } else {
        for (int flip = 0; flip < 64 && !bytes.empty(); ++flip) {
          bytes[random() % bytes.size()] = static_cast<char>(random());
        }
      }
      const TTrueTypeFace face(std::move(damaged));
      for (const char32_t character : std::u32string(U"0123456789 .-Vx\u00b0")) {
        const unsigned glyph = face.Glyph(character);
        for (const TGlyphContour& contour : face.Contours(glyph)) {
          EXPECT_LE(contour.size(), 65536u);
        }
        (void)face.Advance(glyph);
      }
    }
  }
}

// The glyph of "0" made over into a composite of many copies of itself.
TEST(TrueTypeFace, AGlyphThatIsMadeOfItselfEndsEmptyHanded) {
  TestSession::StartPlatform();
  std::map<std::string, std::string> tables = Tables("Times New Roman");
  const TTrueTypeFace whole(tables);
  const unsigned zero = whole.Glyph(U'0');
  const std::string& head = tables["head"];
  const bool longOffsets = head[51] != 0;
  const std::string& loca = tables["loca"];
  const auto offset = [&](unsigned glyph) -> std::size_t {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(loca[at]); };
    if (longOffsets) {
      const std::size_t at = 4 * static_cast<std::size_t>(glyph);
      return static_cast<std::size_t>(byte(at)) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 |
             byte(at + 3);
    }
    const std::size_t at = 2 * static_cast<std::size_t>(glyph);
    return 2 * (static_cast<std::size_t>(byte(at)) << 8 | byte(at + 1));
  };
  const std::size_t start = offset(zero);
  const std::size_t length = offset(zero + 1) - start;
  ASSERT_GE(length, 50u);
  std::string composite = {'\xff', '\xff', 0, 0, 0, 0, 0, 0, 0, 0};
  while (composite.size() + 8 <= length) {
    // More components follow; word arguments that are offsets; the part is the glyph itself.
    composite +=
        {0, 0x23, static_cast<char>(zero >> 8), static_cast<char>(zero & 0xff), 0, 1, 0, 1};
  }
  tables["glyf"].replace(start, composite.size(), composite);
  const TTrueTypeFace face(std::move(tables));
  EXPECT_LE(face.Contours(zero).size(), 256u);
  EXPECT_EQ(face.Contours(face.Glyph(U'1')).size(), 1u);  // the others are as they were
}

}  // namespace
