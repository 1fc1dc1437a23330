#pragma once
// The printer's canvas: pen, font, current point and background mode over the open job's
// surface.

#include <string>

#include "Font.h"
#include "Pen.h"
#include "Surface.h"

class TCanvas;
using HDC = TCanvas*;  // a canvas handle

class TCanvas {
 public:
  TPen* Pen() { return &pen_; }
  TFont* Font() { return &font_; }
  HDC Handle() { return this; }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const std::string& text);
  // The piece drawn next shows the sheet from its dot (x, y) at the page's dot (0, 0).
  void Place(int x, int y);

  // Background mode for text: true is transparent.
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  bool Transparent() const { return transparent_; }

  // The printer points its canvas at the open job's surface, or at none.
  void Attach(TSurface* surface);

 private:
  TSurface& Surface();

  TPen pen_;
  TFont font_;
  TSurface* surface_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  bool transparent_ = false;
};
