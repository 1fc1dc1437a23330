/*
 * Reads single-stroke glyphs from a font file and strings them together as SVG path data. Load
 * takes the records in file order and gives them the characters from the blank to '~' by position
 * alone. StrokePath looks each character up with Glyph, measuring the whole text in a first pass
 * and drawing it in a second.
 */
#include "StrokeFont.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "QuotedFileName.h"

namespace {

// Coordinates are letters counted from 'R'; " R" lifts the pen.
int Unit(char c) {
  return c - 'R';
}

// Five characters are skipped, three hold the number of pairs, and the pairs follow. The first
// pair is the glyph's left and right edge, so a count of 3 means six characters: the edges, then
// two points or pen lifts.
bool ReadGlyph(std::istream& in, TStrokeGlyph& glyph) {
  std::string head;
  if (!std::getline(in, head) || head.size() < 8) {
    return false;
  }
  int pairs = std::atoi(head.substr(5, 3).c_str());
  std::string data = head.substr(8);
  // A long glyph goes on over further lines.
  std::string more;
  while (static_cast<int>(data.size()) < 2 * pairs && std::getline(in, more)) {
    data += more;
  }
  if (pairs < 1 || static_cast<int>(data.size()) < 2 * pairs) {
    return false;
  }
  glyph.Left = Unit(data[0]);
  glyph.Right = Unit(data[1]);
  // Points are added to the last stroke, so one must exist before the first point.
  glyph.Strokes.emplace_back();
  for (int k = 1; k < pairs; ++k) {
    const char x = data[2 * k];
    const char y = data[2 * k + 1];
    if (x == ' ' && y == 'R') {
      glyph.Strokes.emplace_back();
      continue;
    }
    glyph.Strokes.back().push_back({Unit(x), Unit(y)});
  }
  return true;
}

}  // namespace

TStrokeFont TStrokeFont::Load(const std::string& name, std::string& problem) {
  const bool bare = name.find('/') == std::string::npos &&
                    (name.size() < 4 || name.substr(name.size() - 4) != ".jhf");
  const std::string path = bare ? std::string(kHersheyFontFolder) + "/" + name + ".jhf" : name;
  TStrokeFont font;
  std::ifstream in(path);
  if (!in) {
    problem = QuotedFileName(path) + " cannot be read: " + std::strerror(errno) +
              (bare ? " (the Hershey fonts come with the package hershey-fonts-data)" : "");
    return font;
  }
  // The glyphs of the printable characters, in order from the blank.
  for (int c = ' '; c <= '~'; ++c) {
    TStrokeGlyph glyph;
    if (!ReadGlyph(in, glyph)) {
      break;
    }
    font.glyphs_[static_cast<char>(c)] = glyph;
  }
  // Reading stops at the first bad record, so a '9' shows that every character from the blank up
  // to it was read; later ones may be absent.
  if (font.glyphs_.count('9') == 0) {
    problem = QuotedFileName(path) + " is no Hershey font of the printable characters";
  }
  return font;
}

const TStrokeGlyph* TStrokeFont::Glyph(char c) const {
  const auto it = glyphs_.find(c);
  return it == glyphs_.end() ? nullptr : &it->second;
}

std::string StrokePath(const TStrokeFont& font, const std::string& text, int& width) {
  width = 0;
  // A character without a glyph adds no width here and is skipped below, so both passes agree.
  for (const char c : text) {
    if (const TStrokeGlyph* glyph = font.Glyph(c)) {
      width += glyph->Right - glyph->Left;
    }
  }
  // -3 / 2 truncates to -1, which puts the capitals between -11 and 10.
  const int middle = (TStrokeFont::kCapTop + TStrokeFont::kBaseline) / 2;
  std::ostringstream path;
  int x = -width / 2;
  for (const char c : text) {
    const TStrokeGlyph* glyph = font.Glyph(c);
    if (glyph == nullptr) {
      continue;
    }
    for (const std::vector<TStrokePoint>& stroke : glyph->Strokes) {
      for (std::size_t k = 0; k < stroke.size(); ++k) {
        path << (k == 0 ? (path.tellp() > 0 ? " M" : "M") : " L") << x + stroke[k].X - glyph->Left
             << ' ' << stroke[k].Y - middle;
      }
    }
    x += glyph->Right - glyph->Left;
  }
  return path.str();
}
