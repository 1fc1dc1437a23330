#pragma once
// The azimuth ring: a full circle of graduations at the user's diameter, tiled over pages, with
// an assembly page first. One job a copy.

#include <string>
#include <vector>

#include "PageTiling.h"
#include "Printer.h"
#include "RingGeometry.h"
#include "ScaleSettings.h"

// What the ring is, as its job and assembly page name it: an azimuth ring of degrees, a
// declination ring, an hour ring, a divided circle.
std::string RingTitle(const TRingSettings& settings);
// The first page's name, among the tiles' names.
inline constexpr char kAssemblyPage[] = "assembly";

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

// Every page's name in the order printed: the assembly page, then the tiles row by row.
std::vector<std::string> RingPageNames(const TRingLayout& layout);
// The names that "A1-A3" (a box of rows and columns, corner to corner), "B3" or "assembly"
// stands for among names, in their order there; empty where it names none of them.
std::vector<std::string> NamedPages(const std::vector<std::string>& names, const std::string& text);

// Whether a tile's page keeps room for its label outside the overlaps.
bool RingPagesFit(const TTilePages& pages);

void PrintRingSheet(TPrinter& printer, const TRingSettings& settings);
