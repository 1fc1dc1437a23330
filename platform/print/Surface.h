#pragma once
// What a print job is drawn onto: the operations as they reach paper, in printer dots.

#include <string>

#include "PrinterError.h"
#include "TextStyle.h"

// One job: begun with its first page when the surface is made, then pages and drawing,
// then Finish (delivered) or Abandon (nothing delivered, nothing left behind).
class TSurface {
 public:
  virtual ~TSurface() = default;
  virtual void NewPage() = 0;
  // Covers dots x1..x2-1 and y1..y2-1: pen drawn inside that box, inside filled white.
  virtual void Rectangle(int x1, int y1, int x2, int y2, int penWidth) = 0;
  // From (x1, y1) up to, not including, (x2, y2), pen centred on the line.
  virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
  // (x, y) is the top-left corner of the first character cell in the text's turned frame.
  virtual void Text(int x, int y, const std::string& text, const TTextStyle& style) = 0;
  // Where the piece drawn next lies on a sheet larger than a page: the sheet's dot of the
  // page's dot (0, 0). Only records keep it; nothing is drawn.
  virtual void Place(int /*x*/, int /*y*/) {}
  virtual void Finish() = 0;
  virtual void Abandon() noexcept = 0;
};
