#pragma once
// Cutting a sheet larger than a page into tiles on a grid: each page shows one tile, from a
// margin the printer can reach, and neighbouring tiles share an overlap that both print.

#include <string>
#include <vector>

#include "Real.h"
#include "ScaleMarks.h"
#include "ScaleSettings.h"

// Kept clear on every side of a page whose usable area is not given: printers reach no closer to
// the edge than this.
inline constexpr long double kPageMarginMillimetres = 10;

// The printer's dots per millimetre and the paper as dots, for one job.
struct TPageDots {
  Real DotsPerMmX;
  Real DotsPerMmY;
  int Width = 0;  // the paper, dots
  int Height = 0;
  int MarginX = 0;  // the tile's top-left corner on the page, dots
  int MarginY = 0;
  int OverlapX = 0;
  int OverlapY = 0;
};
TPageDots MeasurePageDots(const TTilePages& pages);

// Millimetres to dots of a sheet, once rounded (ties to even) from the stored dots per
// millimetre: the sheets' own arithmetic for any length, not the exact quotient of whole tenths
// (DotLengths.h), from which it parts at some ties.
int DotsX(const TPageDots& dots, long double millimetres);
int DotsY(const TPageDots& dots, long double millimetres);

class TTileGrid {
 public:
  // The grid centred on the box, with as few tiles as cover it.
  TTileGrid(const TPageDots& dots, const TSheetBox& cover);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // The sheet's dots that the tile of row and column shows.
  TSheetBox Tile(int row, int column) const;
  // The sheet's dot at the page's dot (0, 0): sheet = page + place.
  TSheetDot Place(int row, int column) const;
  // The registration crosses of a tile: the middle of each overlap at its corners, the same
  // dots on every tile that shares them, half the overlap in from the tile's edges.
  std::vector<TSheetDot> Crosses(int row, int column) const;
  // The whole grid's box.
  TSheetBox Extent() const;

 private:
  TPageDots dots_;
  int columns_ = 1;
  int rows_ = 1;
  int left_ = 0;
  int top_ = 0;
  int tileWidth_ = 0;
  int tileHeight_ = 0;
};

// The tile's name: its row's letter and its column's number, "B3".
std::string TileName(int row, int column);

// The page's own box outside the overlaps, where a tile's label can lie without being trimmed or
// covered; empty (Right <= Left) on a page too small.
TSheetBox TileCore(const TPageDots& dots, const TSheetBox& tile);
