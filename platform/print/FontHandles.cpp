/*
 * Keeps font descriptions in one table for the whole program, under handles that count up from 1,
 * and switches a canvas's text background mode.
 */
#include "FontHandles.h"

#include <cstring>
#include <map>

namespace {

struct FontTable {
  std::map<HFONT, LOGFONTA> fonts;
  HFONT next = 1;
};

// Made at first use. A TFont's constructor uses the table, so a static font is destroyed before it
// and can still free its handle.
FontTable& Fonts() {
  static FontTable table;
  return table;
}

}  // namespace

int GetObjectA(HGDIOBJ handle, int size, void* buffer) {
  const auto it = Fonts().fonts.find(handle);
  if (it == Fonts().fonts.end() || buffer == nullptr || size < static_cast<int>(sizeof(LOGFONTA))) {
    return 0;
  }
  std::memcpy(buffer, &it->second, sizeof(LOGFONTA));
  return static_cast<int>(sizeof(LOGFONTA));
}

HFONT CreateFontIndirectA(const LOGFONTA* description) {
  if (description == nullptr) {
    return 0;
  }
  FontTable& table = Fonts();
  const HFONT handle = table.next++;
  LOGFONTA copy = *description;
  // A name filling all 32 bytes loses its last one, so lfFaceName can be read as a terminated
  // string.
  copy.lfFaceName[sizeof(copy.lfFaceName) - 1] = '\0';
  table.fonts.emplace(handle, copy);
  return handle;
}

bool DeleteObject(HGDIOBJ handle) {
  return Fonts().fonts.erase(handle) == 1;
}

int SetBkMode(HDC canvas, int mode) {
  if (canvas == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) {
    return 0;
  }
  const int previous = canvas->Transparent() ? TRANSPARENT : OPAQUE;
  canvas->SetTransparent(mode == TRANSPARENT);
  return previous;
}
