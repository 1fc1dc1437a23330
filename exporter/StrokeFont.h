#pragma once
// Single-stroke glyphs from a Hershey font file (.jhf), for engravers: each glyph is a few pen
// strokes rather than an outline. The files come with Debian's hershey-fonts-data; they are read
// when a drawing asks for one, so that nothing else of the exporter needs them.

#include <map>
#include <string>
#include <vector>

// Where hershey-fonts-data puts its fonts: a bare name ("futural") is looked for here.
inline constexpr char kHersheyFontFolder[] = "/usr/share/hershey-fonts";

struct TStrokePoint {
  int X = 0;
  int Y = 0;
};

struct TStrokeGlyph {
  int Left = 0;  // the glyph's advance runs from Left to Right, font units
  int Right = 0;
  std::vector<std::vector<TStrokePoint>> Strokes;
};

class TStrokeFont {
 public:
  // The file named, or a bare name in the fonts' folder; an empty problem when it was read. Only
  // a regular file up to kLargestFile is read, and its digits must all be drawn.
  static TStrokeFont Load(const std::string& name, std::string& problem);
  // The glyph of a printable ASCII character; nullptr where the font has none.
  const TStrokeGlyph* Glyph(char c) const;
  // No Hershey font comes near this many bytes (the largest of hershey-fonts-data has 16 KB).
  static constexpr long kLargestFile = 1024 * 1024;
  // Font units from the top of a capital to the baseline.
  static constexpr int kCapTop = -12;
  static constexpr int kBaseline = 9;

 private:
  std::map<char, TStrokeGlyph> glyphs_;
};

// The path of a text centred on (0, 0) in font units, reading along +x with its capitals'
// middle on the x axis; the SVG path data, "M x y L x y ...".
std::string StrokePath(const TStrokeFont& font, const std::string& text, int& width);
