/*
 * Keeps the canvas font as one owned handle, with no copy of its description. The getters look the
 * description up each time; the setters change a copy of it, make a new font from that and swap it
 * in through SetHandle, which frees the old one.
 */
#include "Font.h"

#include <cstring>

#include "FontHandles.h"

namespace {

LOGFONTA DefaultFont() {
  LOGFONTA font{};
  font.lfHeight = -16;
  font.lfWeight = 400;
  font.lfCharSet = 1;
  std::strncpy(font.lfFaceName, "Arial", sizeof(font.lfFaceName) - 1);
  return font;
}

LOGFONTA Describe(HFONT handle) {
  LOGFONTA font{};
  // An unknown handle, such as 0 or one already freed, reads as the default font, so getters and
  // setters still have a full description to work from.
  if (GetObjectA(handle, sizeof(font), &font) == 0) {
    font = DefaultFont();
  }
  return font;
}

}  // namespace

TFont::TFont() {
  Reset();
}

TFont::~TFont() {
  DeleteObject(handle_);
}

void TFont::Reset() {
  const LOGFONTA font = DefaultFont();
  SetHandle(CreateFontIndirectA(&font));
}

std::string TFont::Name() const {
  return Describe(handle_).lfFaceName;
}

void TFont::SetName(const std::string& name) {
  LOGFONTA font = Describe(handle_);
  std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
  std::strncpy(font.lfFaceName, name.c_str(), sizeof(font.lfFaceName) - 1);
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  SetHandle(CreateFontIndirectA(&font));
}

int TFont::Height() const {
  return Describe(handle_).lfHeight;
}

void TFont::SetHeight(int height) {
  LOGFONTA font = Describe(handle_);
  font.lfHeight = height;
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  SetHandle(CreateFontIndirectA(&font));
}

int TFont::Escapement() const {
  return Describe(handle_).lfEscapement;
}

TTextStyle TFont::TextStyle() const {
  const LOGFONTA font = Describe(handle_);
  TTextStyle style;
  style.Face = font.lfFaceName;
  style.Height = font.lfHeight;
  style.Escapement = font.lfEscapement;
  return style;
}

HFONT TFont::Handle() {
  return handle_;
}

void TFont::SetHandle(HFONT handle) {
  // Setting the handle already held must not free it, or the font would be left with a dead one.
  if (handle == handle_) {
    return;
  }
  DeleteObject(handle_);
  handle_ = handle;
}
