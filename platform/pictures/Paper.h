#pragma once
// Where on the paper the exporter's pages and pictures are drawn.

#include "PaperSizes.h"

// Where a page's dot (0, 0) lies: this many dots of its grid in from the paper's left and top
// edges. A margin, so that a page printed at 100 % keeps its sheet off the printer's border.
struct TPageOrigin {
  int Left = 0;
  int Top = 0;
};

// The part of a page that may carry ink: Width by Height dots right of and below dot (0, 0).
// A sheet tiled over pages fills exactly that much, and what its tiles reach past it is left
// white; none (0) keeps the whole paper.
struct TPageClip {
  int Width = 0;
  int Height = 0;
  bool Any() const { return Width > 0 && Height > 0; }
};
