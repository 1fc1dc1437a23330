#include "ScanConversion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Wide enough for the squares of products of page coordinates, exactly.
__extension__ using TWide = __int128;

std::int64_t FloorDiv(TWide numerator, TWide denominator) {  // denominator > 0
  TWide quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator < 0) {
    --quotient;
  }
  return static_cast<std::int64_t>(quotient);
}

std::int64_t CeilDiv(TWide numerator, TWide denominator) {  // denominator > 0
  return -FloorDiv(-numerator, denominator);
}

// Whether a dot centre lies in the band, with the line's length L = sqrt(d2) kept out of the
// arithmetic: each bound compares squares of integers.
struct BandTest {
  std::int64_t x1, y1, dx, dy;
  TWide d2;         // dx^2 + dy^2
  TWide penSquare;  // pen^2 * d2

  bool Inside(std::int64_t i, std::int64_t j) const {
    const TWide ex = i - x1;
    const TWide ey = j - y1;
    // Along the line, a / L dots from the start: within [-1/2, L - 1/2).
    const TWide along = ex * dx + ey * dy;
    if (along < 0 && 4 * along * along > d2) {
      return false;
    }
    const TWide beyond = 2 * d2 - 2 * along;  // 2a + L < 2 d2  <=>  L < beyond
    if (beyond <= 0 || beyond * beyond <= d2) {
      return false;
    }
    // Across it, c / L dots to its left: within [-pen/2, pen/2).
    const TWide across = ey * dx - ex * dy;
    if (across < 0 && 4 * across * across > penSquare) {
      return false;
    }
    return !(across > 0 && 4 * across * across >= penSquare);
  }
};

}  // namespace

void FillDotBox(TDotRows& rows, int x, int y, int width, int height, bool ink) {
  const int first = std::max(y, rows.Top());
  const int last = std::min(y + height, rows.Top() + rows.Height());
  for (int row = first; row < last; ++row) {
    rows.Paint(row, x, x + width, ink);
  }
}

void FillLineBand(TDotRows& rows, int x1, int y1, int x2, int y2, int pen) {
  const BandTest test{
      x1, y1, static_cast<std::int64_t>(x2) - x1, static_cast<std::int64_t>(y2) - y1, 0, 0};
  if (test.dx == 0 || test.dy == 0) {
    return;  // along an axis: a box, not a band
  }
  BandTest band = test;
  band.d2 = static_cast<TWide>(test.dx) * test.dx + static_cast<TWide>(test.dy) * test.dy;
  band.penSquare = static_cast<TWide>(pen) * pen * band.d2;

  // Where the band lies, closely enough to find its rows and each row's ends; the exact test
  // decides every dot.
  const double dx = static_cast<double>(band.dx);
  const double dy = static_cast<double>(band.dy);
  const double length = std::sqrt(static_cast<double>(band.d2));
  const double halfPen = pen * length / 2;  // across, in units of c
  const double ux = dx / length;
  const double uy = dy / length;
  const double startY = y1 - uy / 2;
  const double endY = y2 - uy / 2;
  const double acrossY = std::abs(ux) * pen / 2;
  const double top = std::min(startY, endY) - acrossY;
  const double bottom = std::max(startY, endY) + acrossY;
  // Within the block before they become whole numbers, so that no far line overflows them.
  const double blockTop = rows.Top();
  const double blockBottom = static_cast<double>(rows.Top()) + rows.Height();
  const int firstRow = static_cast<int>(std::floor(std::clamp(top, blockTop, blockBottom))) - 1;
  const int lastRow = static_cast<int>(std::ceil(std::clamp(bottom, blockTop, blockBottom))) + 1;
  const int width = rows.Width();
  for (int j = std::max(firstRow, rows.Top());
       j <= std::min(lastRow, rows.Top() + rows.Height() - 1); ++j) {
    const double ey = static_cast<double>(j) - y1;
    double lo1 = x1 + (ey * dx - halfPen) / dy;
    double hi1 = x1 + (ey * dx + halfPen) / dy;
    if (lo1 > hi1) {
      std::swap(lo1, hi1);
    }
    double lo2 = x1 + (-length / 2 - ey * dy) / dx;
    double hi2 = x1 + (static_cast<double>(band.d2) - length / 2 - ey * dy) / dx;
    if (lo2 > hi2) {
      std::swap(lo2, hi2);
    }
    const double lo = std::max(lo1, lo2);
    const double hi = std::min(hi1, hi2);
    if (lo > hi + 1 || hi < -1 || lo > width + 1) {
      continue;
    }
    const std::int64_t from =
        std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(lo)) - 1, 0);
    const std::int64_t to =
        std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(hi)) + 1, width - 1);
    std::int64_t first = from;
    while (first <= to && !band.Inside(first, j)) {
      ++first;
    }
    if (first > to) {
      continue;
    }
    std::int64_t last = to;
    while (last > first && !band.Inside(last, j)) {
      --last;
    }
    rows.Paint(j, static_cast<int>(first), static_cast<int>(last) + 1, true);
  }
}

void TOutline::MoveTo(double x, double y) {
  Close();
  startX_ = x_ = std::llround(x * kOutlineUnits);
  startY_ = y_ = std::llround(y * kOutlineUnits);
  open_ = true;
}

void TOutline::LineTo(double x, double y) {
  const std::int64_t nextX = std::llround(x * kOutlineUnits);
  const std::int64_t nextY = std::llround(y * kOutlineUnits);
  AddEdge(x_, y_, nextX, nextY);
  x_ = nextX;
  y_ = nextY;
}

void TOutline::Close() {
  if (open_) {
    AddEdge(x_, y_, startX_, startY_);
    x_ = startX_;
    y_ = startY_;
    open_ = false;
  }
}

void TOutline::AddEdge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  if (y0 == y1) {
    return;
  }
  const int winding = y1 > y0 ? 1 : -1;
  if (y1 < y0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  if (edges_.empty()) {
    top_ = y0;
    bottom_ = y1;
  } else {
    top_ = std::min(top_, y0);
    bottom_ = std::max(bottom_, y1);
  }
  edges_.push_back({x0, y0, x1, y1, winding});
}

void FillOutline(TDotRows& rows, const TOutline& outline, int dx, int dy, bool ink) {
  if (outline.Empty()) {
    return;
  }
  constexpr std::int64_t half = kOutlineUnits / 2;
  const std::int64_t offsetX = dx * kOutlineUnits;
  const std::int64_t offsetY = dy * kOutlineUnits;
  // Rows whose centres, j * units + half, lie within the outline's top and bottom.
  const std::int64_t firstRow =
      std::max<std::int64_t>(rows.Top(), CeilDiv(outline.Top() + offsetY - half, kOutlineUnits));
  const std::int64_t lastRow = std::min<std::int64_t>(
      rows.Top() + rows.Height() - 1, FloorDiv(outline.Bottom() + offsetY - half, kOutlineUnits));
  std::vector<std::pair<std::int64_t, int>> crossings;
  for (std::int64_t j = firstRow; j <= lastRow; ++j) {
    const std::int64_t centre = j * kOutlineUnits + half - offsetY;
    crossings.clear();
    for (const TOutline::Edge& edge : outline.Edges()) {
      if (centre < edge.Y0 || centre >= edge.Y1) {
        continue;
      }
      // The first dot whose centre lies at or right of the crossing.
      const TWide rise = edge.Y1 - edge.Y0;
      const TWide crossing = static_cast<TWide>(edge.X0 + offsetX) * rise +
                             static_cast<TWide>(centre - edge.Y0) * (edge.X1 - edge.X0);
      crossings.emplace_back(CeilDiv(crossing - half * rise, kOutlineUnits * rise), edge.Winding);
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    std::int64_t start = 0;
    for (const auto& [dot, turn] : crossings) {
      const int before = winding;
      winding += turn;
      if (before == 0 && winding != 0) {
        start = dot;
      } else if (before != 0 && winding == 0 && dot > start) {
        const std::int64_t from = std::max<std::int64_t>(start, -1);
        const std::int64_t to = std::min<std::int64_t>(dot, rows.Width() + 1);
        if (from < to) {
          rows.Paint(static_cast<int>(j), static_cast<int>(from), static_cast<int>(to), ink);
        }
      }
    }
  }
}
