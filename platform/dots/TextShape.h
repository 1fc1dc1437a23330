#pragma once
// A line of text as the outline its glyphs cover on the dot grid, and its character cell, laid
// out from the face's own metrics: no hinting, no kerning, the same shape on any machine that has
// the same font file. Plain C++.

#include <string>

#include "ScanConversion.h"
#include "TrueTypeFace.h"

// A turn of a whole number of tenths of a degree, anticlockwise on the page (y downwards): exact
// at the quarter turns, and worked by a series of our own elsewhere, so that no library's sine
// decides a dot.
struct TTurn {
  double Cos;
  double Sin;
};
TTurn TurnOfTenths(int tenths);

struct TTextShape {
  TOutline Glyphs;
  TOutline Cell;  // the character cells of the whole line, for an opaque background
};

// The text, UTF-8, its first cell's top-left corner at (0, 0) and its baseline the face's ascent
// below it in the text's own frame, which is turned by `turn`; font units times unitsToDots are
// dots.
TTextShape ShapeText(const TTrueTypeFace& face, double unitsToDots, TTurn turn,
                     const std::string& text);
