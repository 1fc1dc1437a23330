/*
 * Scans a name from left to right, copying printable ASCII and well-formed UTF-8 and escaping the
 * rest. When a high byte starts no valid sequence, that byte alone is escaped and the scan resumes
 * at the next one, so valid text after it is kept.
 */
#include "QuotedFileName.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 if none does.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i);
  std::size_t length = 0;
  unsigned lowest = 0;
  if (first >= 0xc2 && first <= 0xdf) {
    length = 2;
    lowest = 0x80;
  } else if (first >= 0xe0 && first <= 0xef) {
    length = 3;
    lowest = 0x800;
  } else if (first >= 0xf0 && first <= 0xf4) {
    length = 4;
    lowest = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) {
    return 0;
  }
  // The shift leaves the payload bits of the first byte, 0x0f for three bytes. E2 82 AC gives 0x2,
  // then 0x82, then 0x20ac.
  unsigned code = first & (0x7f >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (byte(i + k) & 0x3f);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // The lower bound rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
  return code < lowest || code > 0x10ffff || surrogate ? 0 : length;
}

std::string Hex(unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof(text), "\\x%02x", byte);
  return text;
}

}  // namespace

std::string QuotedFileName(const std::string& name) {
  std::string quoted = "\"";
  for (std::size_t i = 0; i < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8Length(name, i);
      // C1 controls (U+0080 to U+009F) act on terminals too.
      const bool control =
          length == 2 && c == 0xc2 && static_cast<unsigned char>(name[i + 1]) < 0xa0;
      if (length == 0 || control) {
        // For a C1 control this escapes only the first byte; the second cannot start a sequence,
        // so the next round escapes it too: U+009B becomes \xc2\x9b.
        quoted += Hex(c);
        ++i;
        continue;
      }
      quoted += name.substr(i, length);
      i += length;
      continue;
    }
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        quoted += c < 0x20 || c == 0x7f ? Hex(c) : std::string(1, static_cast<char>(c));
    }
    ++i;
  }
  return quoted + "\"";
}
