#pragma once
// The marks that let a tiled page be checked and laid on its neighbours: its name, a few lines
// about the sheet and two check bars of a stated length, in a corner of the page that the scale
// leaves free; and its neighbours' names at its edges.

#include <functional>
#include <string>
#include <vector>

#include "PageTiling.h"
#include "PieceCanvas.h"

// The length of the check bars.
inline constexpr int kCheckBarMillimetres = 50;

// The sheet's box the label takes with its top-left corner at corner.
TSheetBox LabelBox(const TPageDots& dots, TSheetDot corner);
// The first place in the core whose label box the scale does not touch: its corners (top left,
// top right, bottom left, bottom right), the middles of its sides, its middle; the top left
// corner where none is free, as on a page that a wide band covers.
TSheetDot FreeLabelCorner(const TPageDots& dots, const TSheetBox& core,
                          const std::function<bool(const TSheetBox&)>& scaleTouches);
// The lines of notes a label holds below its name, and the most characters each may have.
inline constexpr int kLabelNotes = 4;
inline constexpr int kLabelNoteLength = 32;
// The page's name and up to kLabelNotes notes, then a vertical and a horizontal bar whose dots
// run exactly 50 mm, with their length written beside them.
void DrawLabel(TPieceCanvas& piece, const TPageDots& dots, TSheetDot corner,
               const std::string& name, const std::vector<std::string>& notes, int penWidth);

// A neighbour's name in the middle of the overlap it shares with the tile: where the two pages
// are laid on each other. Side 0 to 3: above, right, below, left.
struct TNeighbourName {
  std::string Text;
  TSheetDot Corner;  // of the text's first cell, in its turned frame
  int Angle = 0;     // tenths of a degree, anticlockwise
  int Height = 0;    // dots
  TSheetBox Box;     // the sheet's dots it covers
};
// The places along the side's overlap, the middle first, then a quarter from either end.
std::vector<TNeighbourName> NeighbourNamePlaces(const TPageDots& dots, const TSheetBox& tile,
                                                int side, const std::string& name);
