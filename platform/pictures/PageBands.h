#pragma once
// A page drawn on a dot grid in bands of rows, one bit a dot, by the program's own scan
// conversion (TDotDrawing): the page pictures' drawing, for anything that takes a page a row at a
// time (a PNG file, the image a printer receives, a preview). Each band is a few megabytes
// whatever the resolution; the page is drawn again for each band, and its dots do not depend on
// where the bands split.

#include <functional>
#include <memory>

#include "Paper.h"
#include "Surface.h"

class TDotRows;

// Draws the whole page onto a surface that is on it; may be called more than once.
using TPageDrawing = std::function<void(TSurface&)>;

class TPageBands {
 public:
  // A picture of width x height dots, dot (0, 0) of the drawing at origin from its corner; what
  // falls outside it, or outside the clip where there is one, is paper. Raises EPrinterError
  // when there is no memory for a band.
  TPageBands(int width, int height, int dotsPerInch, TPageDrawing draw, TPageOrigin origin = {},
             TPageClip clip = {});
  ~TPageBands();
  TPageBands(const TPageBands&) = delete;
  TPageBands& operator=(const TPageBands&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int RowBytes() const { return (width_ + 7) / 8; }
  // Row y, most significant bit first, 1 for paper and 0 for ink (darker than mid grey); rows
  // are asked for from the top down. Raises what the drawing raised.
  const unsigned char* Row(int y);
  // The same row packed into bits, RowBytes() of them.
  void RowInto(int y, unsigned char* bits);

 private:
  struct Band;
  void PaperOutsideClip(TDotRows& rows) const;
  int width_;
  int height_;
  TPageDrawing draw_;
  TPageOrigin origin_;
  TPageClip clip_;
  std::unique_ptr<Band> band_;
};
