#pragma once
// Internal to the platform: where the ink of a slanted line lies, the same for every backend
// that draws it (pictures, PDF, SVG).

#include <cmath>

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
