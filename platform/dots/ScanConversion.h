#pragma once
// The dots that the drawing operations cover, decided exactly on the dot grid: a box, the band
// of a slanted line (integer arithmetic), an outline of straight edges such as a turned text's
// glyphs (edges in whole fractions of a dot, filled by the non-zero winding rule). A dot is
// covered when its centre is; a centre on an edge belongs to the shape on its left and upper
// side, so that shapes that meet share no dot and leave none out. Plain C++.

#include <cstdint>
#include <vector>

#include "DotRows.h"

// Ink (or paper) over the dots x..x+width-1, y..y+height-1.
void FillDotBox(TDotRows& rows, int x, int y, int width, int height, bool ink);

// Ink over the band of a pen `pen` dots wide along the line from dot (x1, y1) up to, not
// including, dot (x2, y2), neither along an axis: the dots whose centres lie across the line
// within half the pen (-pen/2 included, +pen/2 not), and along it from half a dot before the
// start to half a dot before the end (the start's half included, the end's not).
void FillLineBand(TDotRows& rows, int x1, int y1, int x2, int y2, int pen);

// Outline coordinates count this many to a dot.
constexpr std::int64_t kOutlineUnits = 256;

// Closed paths of straight edges, in outline units, from the corner of dot (0, 0). A dot is
// inside where the edges wind round its centre (non-zero rule); edges along a row count for no
// row.
class TOutline {
 public:
  struct Edge {
    std::int64_t X0, Y0, X1, Y1;  // Y0 < Y1
    int Winding;                  // +1 where the edge runs downwards as drawn, -1 upwards
  };
  // Starts a new path at a point given in dots (rounded to the nearest unit); the path before
  // it is closed.
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  // Closes the current path back to its start.
  void Close();
  bool Empty() const { return edges_.empty(); }
  const std::vector<Edge>& Edges() const { return edges_; }
  std::int64_t Top() const { return top_; }
  std::int64_t Bottom() const { return bottom_; }

 private:
  void AddEdge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  std::vector<Edge> edges_;
  std::int64_t startX_ = 0, startY_ = 0, x_ = 0, y_ = 0;
  bool open_ = false;
  std::int64_t top_ = 0, bottom_ = 0;
};

// Ink (or paper) over the dots inside the outline moved by whole dots (dx, dy).
void FillOutline(TDotRows& rows, const TOutline& outline, int dx, int dy, bool ink);
