#pragma once
// The marks that let a tiled page be checked and laid on its neighbours: its name and two check
// bars of a stated length, in a corner of the page that the scale leaves free.

#include <functional>
#include <string>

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
// The page's name, then a vertical and a horizontal bar whose dots run exactly 50 mm, with
// their length written beside them.
void DrawLabel(TPieceCanvas& piece, const TPageDots& dots, TSheetDot corner,
               const std::string& name, int penWidth);
