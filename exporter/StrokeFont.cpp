#include "StrokeFont.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

// A glyph with at least one point to draw.
bool Drawn(const TStrokeGlyph* glyph) {
  if (glyph == nullptr) {
    return false;
  }
  for (const std::vector<TStrokePoint>& stroke : glyph->Strokes) {
    if (!stroke.empty()) {
      return true;
    }
  }
  return false;
}

// The whole file, or a problem: only a regular file of a font's size is read, so that a device
// (/dev/zero) or a FIFO named by mistake is refused at once instead of read without end.
std::string ReadFontFile(const std::string& path, std::string& problem) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    problem = std::strerror(errno);
    return {};
  }
  struct stat status = {};
  std::string bytes;
  if (fstat(descriptor, &status) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    problem = "it is not a regular file";
  } else if (status.st_size > TStrokeFont::kLargestFile) {
    problem = "it is larger than any Hershey font (over " +
              std::to_string(TStrokeFont::kLargestFile / 1024) + " KB)";
  } else {
    // One byte more than the limit: a file that grows while it is read is cut off, not followed.
    bytes.resize(static_cast<std::size_t>(TStrokeFont::kLargestFile) + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = read(descriptor, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n < 0) {
        problem = std::strerror(errno);
        break;
      }
      if (n == 0) {
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    if (problem.empty() && got > static_cast<std::size_t>(TStrokeFont::kLargestFile)) {
      problem = "it grew past the size of any Hershey font while it was read";
    }
  }
  close(descriptor);
  return problem.empty() ? bytes : std::string();
}

}  // namespace

TStrokeFont TStrokeFont::Load(const std::string& name, std::string& problem) {
  const bool bare = name.find('/') == std::string::npos &&
                    (name.size() < 4 || name.substr(name.size() - 4) != ".jhf");
  const std::string path = bare ? std::string(kHersheyFontFolder) + "/" + name + ".jhf" : name;
  TStrokeFont font;
  std::string reason;
  std::istringstream in(ReadFontFile(path, reason));
  if (!reason.empty()) {
    problem = QuotedFileName(path) + " cannot be read: " + reason +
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
  // The drawing's numbers are all it writes: each digit must have strokes of its own.
  for (char digit = '0'; digit <= '9'; ++digit) {
    if (!Drawn(font.Glyph(digit))) {
      problem = QuotedFileName(path) +
                " is no Hershey font of the printable characters (it has no " +
                std::string(1, digit) + ")";
      break;
    }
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
