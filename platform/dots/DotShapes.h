#pragma once
// Where the ink of the drawing operations lies, the same for every
// backend that paints them (pictures, PDF, SVG): a rectangle as the pen's black edges around a
// white inside, a line along an axis as one black box, any other line as the pen's band.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

// A pen narrower than a dot still draws one dot.
inline int PenDots(int penWidth) {
  return std::max(1, penWidth);
}

// An axis-aligned box of dots: x..x+Width-1, y..y+Height-1.
struct TDotBox {
  int X, Y, Width, Height;
};

// The rectangle covering dots x1..x2-1 and y1..y2-1 (corners in either order), in painting
// order: fillWhite(box) for its inside, then fillBlack(box) for each edge, or one black box where
// the pen fills it; nothing where it covers no dot.
template <class TFillBlack, class TFillWhite>
void RectangleBoxes(int x1, int y1, int x2, int y2, int penWidth, TFillBlack fillBlack,
                    TFillWhite fillWhite) {
  if (x2 < x1) {
    std::swap(x1, x2);
  }
  if (y2 < y1) {
    std::swap(y1, y2);
  }
  const int width = x2 - x1;
  const int height = y2 - y1;
  if (width <= 0 || height <= 0) {
    return;
  }
  const int pen = PenDots(penWidth);
  if (2 * pen >= width || 2 * pen >= height) {
    fillBlack(TDotBox{x1, y1, width, height});
    return;
  }
  fillWhite(TDotBox{x1 + pen, y1 + pen, width - 2 * pen, height - 2 * pen});
  fillBlack(TDotBox{x1, y1, width, pen});
  fillBlack(TDotBox{x1, y2 - pen, width, pen});
  fillBlack(TDotBox{x1, y1 + pen, pen, height - 2 * pen});
  fillBlack(TDotBox{x2 - pen, y1 + pen, pen, height - 2 * pen});
}

// How the line from (x1, y1) up to, not including, (x2, y2) lies on the dots.
enum class TLineShape { NoDots, Box, Band };

// Along an axis the line is the box the pen covers across it, centred on the line (an even pen
// has its extra dot before it); a line of no length has no dots; any other is a band (LineBand).
inline TLineShape LineShape(int x1, int y1, int x2, int y2, int pen, TDotBox& box) {
  const int before = pen / 2;
  if (y1 == y2 && x1 != x2) {
    box = {x1 < x2 ? x1 : x2 + 1, y1 - before, std::abs(x2 - x1), pen};
    return TLineShape::Box;
  }
  if (x1 == x2 && y1 != y2) {
    box = {x1 - before, y1 < y2 ? y1 : y2 + 1, pen, std::abs(y2 - y1)};
    return TLineShape::Box;
  }
  return x1 == x2 ? TLineShape::NoDots : TLineShape::Band;
}

// The band of the pen along the line between the dots' centres, moved back half a dot so that
// the first dot is in and the end dot out. Its corners are start and end, each plus and minus
// the normal, which is half the pen across the line.
struct TLineBand {
  double StartX, StartY, EndX, EndY;
  double NormalX, NormalY;
};

inline TLineBand LineBand(int x1, int y1, int x2, int y2, int pen) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length;
  const double uy = dy / length;
  const double half = pen / 2.0;
  return {x1 + 0.5 - 0.5 * ux, y1 + 0.5 - 0.5 * uy, x2 + 0.5 - 0.5 * ux,
          y2 + 0.5 - 0.5 * uy, -uy * half,          ux * half};
}
