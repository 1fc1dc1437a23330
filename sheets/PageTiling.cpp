/*
 * Converts a job's page settings to whole dots and lays a grid of equal, overlapping tiles over a
 * sheet's box. MeasurePageDots comes first, since TTileGrid keeps a copy of its result. The
 * constructor then fixes the tile counts and the grid's top-left corner, and Place, Crosses and
 * Extent all derive from the boxes that Tile computes.
 */
#include "PageTiling.h"

#include <cassert>

namespace {

constexpr long double kMillimetresPerInch = 25.4L;

int Tiles(int length, int tile, int step) {
  if (length <= tile) {
    return 1;
  }
  // Rounds up, so the last tile reaches the end: length 500, tile 200, step 180 gives 479 / 180 +
  // 1 = 3 tiles, which span 560.
  return (length - tile + step - 1) / step + 1;
}

}  // namespace

TPageDots MeasurePageDots(const TTilePages& pages) {
  TPageDots dots;
  const Real h = pages.DotsPerInchHor * (1.0L / 10);
  const Real v = pages.DotsPerInchVer * (1.0L / 10);
  // Both densities must be set before the DotsX and DotsY calls below, which read them.
  dots.DotsPerMmX = h * (1.0L / kMillimetresPerInch);
  dots.DotsPerMmY = v * (1.0L / kMillimetresPerInch);
  if (pages.AreaWidth > 0 && pages.AreaHeight > 0) {
    // The page's own margin, or the printer's, is kept already: tiles cover the whole area.
    dots.Width = pages.AreaWidth;
    dots.Height = pages.AreaHeight;
  } else {
    dots.Width = DotsX(dots, pages.PaperWidth * (1.0L / 10));
    dots.Height = DotsY(dots, pages.PaperHeight * (1.0L / 10));
    dots.MarginX = DotsX(dots, kPageMarginMillimetres);
    dots.MarginY = DotsY(dots, kPageMarginMillimetres);
  }
  dots.OverlapX = DotsX(dots, pages.Overlap * (1.0L / 10));
  dots.OverlapY = DotsY(dots, pages.Overlap * (1.0L / 10));
  return dots;
}

int DotsX(const TPageDots& dots, long double millimetres) {
  return Round(dots.DotsPerMmX * millimetres);
}

int DotsY(const TPageDots& dots, long double millimetres) {
  return Round(dots.DotsPerMmY * millimetres);
}

TTileGrid::TTileGrid(const TPageDots& dots, const TSheetBox& cover)
    : dots_(dots),
      tileWidth_(dots.Width - 2 * dots.MarginX),
      tileHeight_(dots.Height - 2 * dots.MarginY) {
  const int stepX = tileWidth_ - dots.OverlapX;
  const int stepY = tileHeight_ - dots.OverlapY;
  // Tiles divides by these steps, so an overlap as large as the tile would leave nothing to
  // advance by.
  assert(stepX > 0 && stepY > 0 && "a tile is larger than its overlap");
  columns_ = Tiles(cover.Right - cover.Left, tileWidth_, stepX);
  rows_ = Tiles(cover.Bottom - cover.Top, tileHeight_, stepY);
  const int width = (columns_ - 1) * stepX + tileWidth_;
  const int height = (rows_ - 1) * stepY + tileHeight_;
  // The spare width shared on both sides, so that a ring sits in the middle of its pages.
  left_ = cover.Left - (width - (cover.Right - cover.Left)) / 2;
  // Halving truncates, so an odd spare dot falls on the bottom side, as it does on the right for
  // left_.
  top_ = cover.Top - (height - (cover.Bottom - cover.Top)) / 2;
}

TSheetBox TTileGrid::Tile(int row, int column) const {
  const int left = left_ + column * (tileWidth_ - dots_.OverlapX);
  const int top = top_ + row * (tileHeight_ - dots_.OverlapY);
  return {left, top, left + tileWidth_, top + tileHeight_};
}

TSheetDot TTileGrid::Place(int row, int column) const {
  const TSheetBox tile = Tile(row, column);
  return {tile.Left - dots_.MarginX, tile.Top - dots_.MarginY};
}

std::vector<TSheetDot> TTileGrid::Crosses(int row, int column) const {
  const TSheetBox tile = Tile(row, column);
  const int left = tile.Left + dots_.OverlapX / 2;
  // Written this way to match the next tile's left cross when the overlap is odd: with 15 dots
  // both land on Right - 8, whereas Right - 15 / 2 would miss by one.
  const int right = tile.Right - dots_.OverlapX + dots_.OverlapX / 2;
  const int top = tile.Top + dots_.OverlapY / 2;
  const int bottom = tile.Bottom - dots_.OverlapY + dots_.OverlapY / 2;
  return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

TSheetBox TTileGrid::Extent() const {
  const TSheetBox last = Tile(rows_ - 1, columns_ - 1);
  return {left_, top_, last.Right, last.Bottom};
}

std::string TileName(int row, int column) {
  assert(row >= 0 && row < 26 && "rows are named A to Z");
  return std::string(1, static_cast<char>('A' + row)) + std::to_string(column + 1);
}

// Trims all four sides, even at the grid's outer edge where no neighbour overlaps.
TSheetBox TileCore(const TPageDots& dots, const TSheetBox& tile) {
  return {tile.Left + dots.OverlapX, tile.Top + dots.OverlapY, tile.Right - dots.OverlapX,
          tile.Bottom - dots.OverlapY};
}
