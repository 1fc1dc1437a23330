#pragma once
// The azimuth ring: a full circle of graduations at the user's diameter, tiled over pages, with
// an assembly page first. One job a copy.

#include <vector>

#include "PageTiling.h"
#include "Printer.h"
#include "RingGeometry.h"
#include "ScaleSettings.h"

inline constexpr char kRingTitle[] = "Azimuth ring";

// A page of the ring: its tile in the grid.
struct TRingTile {
  int Row = 0;
  int Column = 0;
};

// The grid over the ring and the tiles that hold a part of its band, row by row.
struct TRingLayout {
  TTileGrid Grid;
  std::vector<TRingTile> Tiles;
};
TRingLayout LayOutRing(const TRingSizes& sizes);

// Whether a tile's page keeps room for its label outside the overlaps.
bool RingPagesFit(const TTilePages& pages);

void PrintRingSheet(TPrinter& printer, const TRingSettings& settings);
