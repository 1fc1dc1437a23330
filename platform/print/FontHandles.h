#pragma once
// Font descriptions and handles for turned text on the printer canvas.

#include <cstdint>

#include "Canvas.h"
#include "Font.h"

using HGDIOBJ = std::uint32_t;

// A font description of 60 bytes; heights in dots, escapement in tenths of a degree.
struct LOGFONTA {
  std::int32_t lfHeight;
  std::int32_t lfWidth;
  std::int32_t lfEscapement;
  std::int32_t lfOrientation;
  std::int32_t lfWeight;
  std::uint8_t lfItalic;
  std::uint8_t lfUnderline;
  std::uint8_t lfStrikeOut;
  std::uint8_t lfCharSet;
  std::uint8_t lfOutPrecision;
  std::uint8_t lfClipPrecision;
  std::uint8_t lfQuality;
  std::uint8_t lfPitchAndFamily;
  char lfFaceName[32];
};
static_assert(sizeof(LOGFONTA) == 60, "a font description is 60 bytes");

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Copies the description of a font handle into buffer; returns the bytes written, 0 if the
// handle is unknown or the buffer too small.
int GetObjectA(HGDIOBJ handle, int size, void* buffer);
// Makes a font from a description; returns its handle.
HFONT CreateFontIndirectA(const LOGFONTA* description);
// Frees a font handle made here.
bool DeleteObject(HGDIOBJ handle);
// Sets the background mode of text on a canvas; returns the previous mode, 0 on error.
int SetBkMode(HDC canvas, int mode);
