#pragma once
// A TrueType face read from its own tables: the character map, the horizontal metrics and the
// glyphs' quadratic outlines, in font units. Plain C++: whoever finds the installed font hands
// over its tables' bytes. A damaged table leaves the glyphs it spoils empty; it never reads
// outside the bytes it was given.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TGlyphPoint {
  double X, Y;  // font units, y upwards
  bool OnCurve;
};
using TGlyphContour = std::vector<TGlyphPoint>;

class TTrueTypeFace {
 public:
  // The tables by their tags ("head", "hhea", "hmtx", "maxp", "loca", "glyf", "cmap").
  explicit TTrueTypeFace(std::map<std::string, std::string> tables);

  // False when the tables needed for outlines are missing or unreadable.
  bool Valid() const { return valid_; }
  int UnitsPerEm() const { return unitsPerEm_; }
  // Above and below the baseline, both positive (the character cell is their sum).
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  // The glyph of a Unicode character; 0 (the missing glyph) where the face has none.
  unsigned Glyph(char32_t character) const;
  int Advance(unsigned glyph) const;
  std::vector<TGlyphContour> Contours(unsigned glyph) const;

 private:
  void Outline(unsigned glyph, int depth, int& partsLeft, const double transform[6],
               std::vector<TGlyphContour>& contours) const;
  bool GlyphBytes(unsigned glyph, std::size_t& offset, std::size_t& length) const;
  void ChooseCharacterMap();

  std::map<std::string, std::string> tables_;
  bool valid_ = false;
  int unitsPerEm_ = 2048;
  int ascent_ = 0;
  int descent_ = 0;
  bool longOffsets_ = false;
  unsigned glyphCount_ = 0;
  unsigned horizontalMetrics_ = 0;
  int mapFormat_ = 0;          // 4 or 12, 0 for none
  std::size_t mapOffset_ = 0;  // of the chosen subtable in "cmap"
};
