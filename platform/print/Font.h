#pragma once
// The canvas font.

#include <cstdint>
#include <string>

#include "TextStyle.h"

using HFONT = std::uint32_t;  // a font handle (see FontHandles.h); 0 is none

// Setting the face or the height gives an upright font of that face and height.
class TFont {
 public:
  TFont();
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;
  std::string Name() const;
  void SetName(const std::string& name);
  int Height() const;
  void SetHeight(int height);
  int Escapement() const;
  // The face, height and escapement that a text drawn in the current font has.
  TTextStyle TextStyle() const;
  // The handle of the current font; the font owns it.
  HFONT Handle();
  // Takes over a font made by CreateFontIndirectA; later text uses it.
  void SetHandle(HFONT handle);
  void Reset();

 private:
  HFONT handle_ = 0;
};
