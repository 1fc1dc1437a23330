/*
 * Parses the tables of a TrueType font held in memory. The constructor reads the global metrics
 * and picks one character map; after that the object does not change, and its queries read the raw
 * tables again on each call. A character goes through Glyph to a glyph number, which Advance and
 * Contours take. Contours calls Outline, which finds the glyph's bytes through GlyphBytes and
 * calls itself for the parts of a composite, passing down a combined transform and a shared budget
 * of parts. Table reads go through Bytes, so a short table yields zeros.
 */
#include "TrueTypeFace.h"

#include <utility>

namespace {

// Big-endian fields of a table, zero past its end.
class Bytes {
 public:
  // Keeps a reference, not a copy: the string must outlive this object.
  explicit Bytes(const std::string& table) : table_(table) {}
  std::size_t Size() const { return table_.size(); }
  bool Has(std::size_t offset, std::size_t length) const {
    // Subtracting after the first test avoids the overflow that offset + length could have with an
    // offset taken from a damaged table.
    return offset <= table_.size() && length <= table_.size() - offset;
  }
  unsigned U8(std::size_t offset) const {
    return Has(offset, 1) ? static_cast<unsigned char>(table_[offset]) : 0;
  }
  unsigned U16(std::size_t offset) const { return U8(offset) << 8 | U8(offset + 1); }
  // The cast gives the two's complement value: 0xFFFE reads as -2.
  int S16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
  std::uint32_t U32(std::size_t offset) const {
    return static_cast<std::uint32_t>(U16(offset)) << 16 | U16(offset + 2);
  }

 private:
  const std::string& table_;
};

// Table returns a reference, so an absent table needs an object that outlives the call.
const std::string kNoTable;

const std::string& Table(const std::map<std::string, std::string>& tables, const char* tag) {
  const auto found = tables.find(tag);
  return found == tables.end() ? kNoTable : found->second;
}

// Simple glyph flags.
constexpr unsigned kOnCurve = 0x01, kShortX = 0x02, kShortY = 0x04, kRepeat = 0x08,
                   kSameOrPositiveX = 0x10, kSameOrPositiveY = 0x20;
// Composite glyph flags.
constexpr unsigned kWordArguments = 0x0001, kXYValues = 0x0002, kScale = 0x0008,
                   kMoreComponents = 0x0020, kXYScale = 0x0040, kTwoByTwo = 0x0080;
// The glyph asked for is at depth 0; parts nested deeper than this are left out.
constexpr int kDeepestComponent = 8;
// A glyph made of more parts than this is damaged (one that names itself, say).
constexpr int kMostParts = 256;

// Signed fixed point with 14 fraction bits: 0x4000 is 1.0 and 0xE000 is -0.5.
double F2Dot14(int value) {
  return value / 16384.0;
}

}  // namespace

// valid_ is set last, so each early return leaves a face whose Contours are empty. "cmap" and
// "hmtx" are not required: without them characters map to glyph 0 and advances are 0.
TTrueTypeFace::TTrueTypeFace(std::map<std::string, std::string> tables)
    : tables_(std::move(tables)) {
  const Bytes head(Table(tables_, "head"));
  const Bytes hhea(Table(tables_, "hhea"));
  const Bytes maxp(Table(tables_, "maxp"));
  if (!head.Has(0, 54) || !hhea.Has(0, 36) || !maxp.Has(0, 6) || Table(tables_, "glyf").empty() ||
      Table(tables_, "loca").empty()) {
    return;
  }
  unitsPerEm_ = static_cast<int>(head.U16(18));
  longOffsets_ = head.S16(50) != 0;
  ascent_ = hhea.S16(4);
  // The table gives depths below the baseline as negative numbers; the sign is turned so that
  // ascent and descent add up to the cell's height.
  descent_ = -hhea.S16(6);
  horizontalMetrics_ = hhea.U16(34);
  glyphCount_ = maxp.U16(4);
  if (unitsPerEm_ <= 0 || ascent_ + descent_ <= 0) {
    return;
  }
  ChooseCharacterMap();
  valid_ = true;
}

void TTrueTypeFace::ChooseCharacterMap() {
  const Bytes cmap(Table(tables_, "cmap"));
  const unsigned count = cmap.U16(2);
  int best = 0;
  for (unsigned i = 0; i < count; ++i) {
    // Encoding records are 8 bytes each after a 4-byte header; the subtable offset in them counts
    // from the start of "cmap".
    const std::size_t record = 4 + 8 * static_cast<std::size_t>(i);
    const unsigned platform = cmap.U16(record);
    const unsigned encoding = cmap.U16(record + 2);
    const std::size_t offset = cmap.U32(record + 4);
    const unsigned format = cmap.U16(offset);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (!unicode || (format != 4 && format != 12)) {
      continue;
    }
    // The full repertoire (format 12) before the basic plane alone.
    const int rank = format == 12 ? 2 : 1;
    // Strictly greater, so the first of several equally ranked subtables is kept.
    if (rank > best) {
      best = rank;
      mapFormat_ = static_cast<int>(format);
      mapOffset_ = offset;
    }
  }
}

// Looks the character up in the chosen subtable; with no map chosen, neither branch runs and the
// answer is 0.
unsigned TTrueTypeFace::Glyph(char32_t character) const {
  const Bytes cmap(Table(tables_, "cmap"));
  unsigned glyph = 0;
  if (mapFormat_ == 12) {
    const std::uint32_t groups = cmap.U32(mapOffset_ + 12);
    // The bounds test ends the loop at the table's end, however large a damaged group count is.
    for (std::uint32_t i = 0; i < groups && cmap.Has(mapOffset_ + 16 + 12 * i, 12); ++i) {
      const std::size_t group = mapOffset_ + 16 + 12 * static_cast<std::size_t>(i);
      const std::uint32_t first = cmap.U32(group);
      const std::uint32_t last = cmap.U32(group + 4);
      if (character >= first && character <= last) {
        // Glyphs run in step with characters: in a group from 0x41 whose first glyph is 36, 0x43
        // gives 38.
        glyph = cmap.U32(group + 8) + (character - first);
        break;
      }
    }
  } else if (mapFormat_ == 4 && character <= 0xffff) {
    // The header stores twice the segment count. Four parallel arrays of words follow, with one
    // padding word after the ends.
    const std::size_t segments = cmap.U16(mapOffset_ + 6) / 2;
    const std::size_t ends = mapOffset_ + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
      // Segments are ordered by their ends, so the first one ending at or after the character
      // decides; if it starts later, the character falls in a gap.
      if (character > cmap.U16(ends + 2 * s)) {
        continue;
      }
      const unsigned start = cmap.U16(starts + 2 * s);
      if (character < start) {
        break;
      }
      const unsigned range = cmap.U16(ranges + 2 * s);
      if (range == 0) {
        // The delta works modulo 65536: character 65 with delta 65507 gives 65572 & 0xffff = 36.
        glyph = (character + cmap.U16(deltas + 2 * s)) & 0xffff;
      } else {
        // The range offset counts in bytes from its own word's position, not from the start of the
        // subtable.
        const std::size_t at = ranges + 2 * s + range + 2 * (character - start);
        glyph = cmap.U16(at);
        // A zero here means no glyph, and adding the delta would turn it into a real one.
        if (glyph != 0) {
          glyph = (glyph + cmap.U16(deltas + 2 * s)) & 0xffff;
        }
      }
      break;
    }
  }
  // A damaged map can name a glyph beyond the font's count; it becomes the missing glyph.
  return glyph < glyphCount_ ? glyph : 0;
}

int TTrueTypeFace::Advance(unsigned glyph) const {
  const Bytes hmtx(Table(tables_, "hmtx"));
  if (horizontalMetrics_ == 0) {
    return 0;
  }
  // Glyphs past the last full record share its advance: with 3 records, glyph 10 uses entry 2, at
  // byte 8.
  const unsigned entry = glyph < horizontalMetrics_ ? glyph : horizontalMetrics_ - 1;
  return static_cast<int>(hmtx.U16(4 * static_cast<std::size_t>(entry)));
}

// A glyph ends where the next one starts, so two neighbouring offsets are read. An empty glyph
// succeeds with length 0; on failure the outputs are left alone.
bool TTrueTypeFace::GlyphBytes(unsigned glyph, std::size_t& offset, std::size_t& length) const {
  if (glyph >= glyphCount_) {
    return false;
  }
  const Bytes loca(Table(tables_, "loca"));
  std::size_t start = 0;
  std::size_t end = 0;
  if (longOffsets_) {
    if (!loca.Has(4 * static_cast<std::size_t>(glyph), 8)) {
      return false;
    }
    start = loca.U32(4 * static_cast<std::size_t>(glyph));
    end = loca.U32(4 * static_cast<std::size_t>(glyph) + 4);
  } else {
    if (!loca.Has(2 * static_cast<std::size_t>(glyph), 4)) {
      return false;
    }
    // Short offsets are stored halved: entries 50 and 80 mean bytes 100 to 160.
    start = 2 * static_cast<std::size_t>(loca.U16(2 * static_cast<std::size_t>(glyph)));
    end = 2 * static_cast<std::size_t>(loca.U16(2 * static_cast<std::size_t>(glyph) + 2));
  }
  if (end < start || !Bytes(Table(tables_, "glyf")).Has(start, end - start)) {
    return false;
  }
  offset = start;
  length = end - start;
  return true;
}

std::vector<TGlyphContour> TTrueTypeFace::Contours(unsigned glyph) const {
  std::vector<TGlyphContour> contours;
  if (valid_) {
    const double identity[6] = {1, 0, 0, 1, 0, 0};
    // One budget for the whole tree of parts, since a depth limit alone would still let the parts
    // multiply at each level.
    int partsLeft = kMostParts;
    Outline(glyph, 0, partsLeft, identity, contours);
  }
  return contours;
}

// Adds the glyph's contours, each point (x, y) taken to (a x + c y + e, b x + d y + f).
void TTrueTypeFace::Outline(unsigned glyph, int depth, int& partsLeft, const double transform[6],
                            std::vector<TGlyphContour>& contours) const {
  std::size_t offset = 0;
  std::size_t length = 0;
  if (depth > kDeepestComponent || partsLeft-- <= 0 || !GlyphBytes(glyph, offset, length) ||
      length < 10) {
    return;  // an empty glyph (a space) or one the tables do not hold
  }
  // Cut to this glyph alone, so that reads past its end give zeros instead of the next glyph's
  // data.
  const std::string glyf = Table(tables_, "glyf").substr(offset, length);
  const Bytes bytes(glyf);
  const int contourCount = bytes.S16(0);
  const auto place = [transform](double x, double y, bool on) {
    return TGlyphPoint{transform[0] * x + transform[2] * y + transform[4],
                       transform[1] * x + transform[3] * y + transform[5], on};
  };
  if (contourCount >= 0) {
    std::vector<unsigned> ends;
    for (int c = 0; c < contourCount; ++c) {
      ends.push_back(bytes.U16(10 + 2 * static_cast<std::size_t>(c)));
    }
    // Each entry is the index of a contour's last point, so the final one gives the number of
    // points.
    const std::size_t pointCount = ends.empty() ? 0 : ends.back() + 1;
    std::size_t at = 10 + 2 * static_cast<std::size_t>(contourCount);
    at += 2 + bytes.U16(at);  // past the instructions
    std::vector<unsigned> flags;
    while (flags.size() < pointCount && at < bytes.Size()) {
      const unsigned flag = bytes.U8(at++);
      unsigned repeat = 1;
      if ((flag & kRepeat) != 0) {
        // The next byte counts further points with the same flag: 3 makes 4 points in all.
        repeat += bytes.U8(at++);
      }
      for (unsigned r = 0; r < repeat && flags.size() < pointCount; ++r) {
        flags.push_back(flag);
      }
    }
    if (flags.size() < pointCount) {
      return;
    }
    std::vector<int> xs(pointCount);
    std::vector<int> ys(pointCount);
    int x = 0;
    // Coordinates are steps from the previous point. A short step is one byte with its sign in the
    // flag; otherwise the same flag bit means no movement and no bytes, and its absence a signed
    // word. All x steps come before the y steps.
    for (std::size_t p = 0; p < pointCount; ++p) {
      if ((flags[p] & kShortX) != 0) {
        const int delta = static_cast<int>(bytes.U8(at++));
        x += (flags[p] & kSameOrPositiveX) != 0 ? delta : -delta;
      } else if ((flags[p] & kSameOrPositiveX) == 0) {
        x += bytes.S16(at);
        at += 2;
      }
      xs[p] = x;
    }
    int y = 0;
    for (std::size_t p = 0; p < pointCount; ++p) {
      if ((flags[p] & kShortY) != 0) {
        const int delta = static_cast<int>(bytes.U8(at++));
        y += (flags[p] & kSameOrPositiveY) != 0 ? delta : -delta;
      } else if ((flags[p] & kSameOrPositiveY) == 0) {
        y += bytes.S16(at);
        at += 2;
      }
      ys[p] = y;
    }
    if (at > bytes.Size()) {
      return;  // the coordinates ran past the glyph
    }
    std::size_t first = 0;
    for (const unsigned end : ends) {
      // Ends must rise and stay within the points read, or the indexing below would leave the
      // arrays.
      if (end < first || end >= pointCount) {
        return;
      }
      TGlyphContour contour;
      for (std::size_t p = first; p <= end; ++p) {
        contour.push_back(place(xs[p], ys[p], (flags[p] & kOnCurve) != 0));
      }
      contours.push_back(std::move(contour));
      first = end + 1;
    }
    return;
  }
  // A composite: other glyphs, each moved and scaled.
  std::size_t at = 10;
  // Set beforehand so that the first part is read; afterwards each part's flag tells whether
  // another follows.
  unsigned flag = kMoreComponents;
  while ((flag & kMoreComponents) != 0 && bytes.Has(at, 4)) {
    flag = bytes.U16(at);
    const unsigned part = bytes.U16(at + 2);
    at += 4;
    double dx = 0;
    double dy = 0;
    if ((flag & kWordArguments) != 0) {
      if ((flag & kXYValues) != 0) {
        dx = bytes.S16(at);
        dy = bytes.S16(at + 2);
      }
      at += 4;
    } else {
      if ((flag & kXYValues) != 0) {
        // Byte offsets are signed: 0xFE moves by -2.
        dx = static_cast<std::int8_t>(bytes.U8(at));
        dy = static_cast<std::int8_t>(bytes.U8(at + 1));
      }
      at += 2;
    }
    // The identity, kept when the part carries no scale.
    double a = 1, b = 0, c = 0, d = 1;
    if ((flag & kScale) != 0) {
      a = d = F2Dot14(bytes.S16(at));
      at += 2;
    } else if ((flag & kXYScale) != 0) {
      a = F2Dot14(bytes.S16(at));
      d = F2Dot14(bytes.S16(at + 2));
      at += 4;
    } else if ((flag & kTwoByTwo) != 0) {
      a = F2Dot14(bytes.S16(at));
      b = F2Dot14(bytes.S16(at + 2));
      c = F2Dot14(bytes.S16(at + 4));
      d = F2Dot14(bytes.S16(at + 6));
      at += 8;
    }
    // The part's own transform, then the composite's.
    const double combined[6] = {transform[0] * a + transform[2] * b,
                                transform[1] * a + transform[3] * b,
                                transform[0] * c + transform[2] * d,
                                transform[1] * c + transform[3] * d,
                                transform[0] * dx + transform[2] * dy + transform[4],
                                transform[1] * dx + transform[3] * dy + transform[5]};
    // The offset was scaled by the composite's transform, not the part's own: under a scale of 0.5
    // and a shift of 10, dx = 100 becomes 60.
    Outline(part, depth + 1, partsLeft, combined, contours);
  }
}
