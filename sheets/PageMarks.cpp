#include "PageMarks.h"

#include <algorithm>

namespace {

// The label's layout, millimetres from its top-left corner: the vertical bar down its left
// side, the name and the note beside it, the horizontal bar below them.
constexpr long double kLabelWidth = 60;
constexpr long double kLabelHeight = 62;
constexpr long double kBarTick = 2;  // each side of a bar's end
constexpr long double kVerticalBarX = 2;
constexpr long double kTextX = 8;
constexpr long double kNameHeight = 10;
constexpr long double kNoteY = 12;
constexpr long double kNoteHeight = 4;
constexpr long double kHorizontalBarY = 56;
constexpr long double kHorizontalNoteY = 58;
// The notes below the name, each a line of its own.
constexpr long double kNotesY = 18;
constexpr long double kNotesStep = 4.5L;
constexpr long double kNotesHeight = 3;
// A neighbour's name: at most this high, and no more than this share of the overlap.
constexpr long double kNeighbourHeight = 3.5L;
constexpr long double kNeighbourShare = 0.6L;
constexpr long double kNameWidth = 0.6L;  // of the height, a character

}  // namespace

TSheetBox LabelBox(const TPageDots& dots, TSheetDot corner) {
  return {corner.X, corner.Y, corner.X + DotsX(dots, kLabelWidth),
          corner.Y + DotsY(dots, kLabelHeight)};
}

TSheetDot FreeLabelCorner(const TPageDots& dots, const TSheetBox& core,
                          const std::function<bool(const TSheetBox&)>& scaleTouches) {
  const int width = DotsX(dots, kLabelWidth);
  const int height = DotsY(dots, kLabelHeight);
  const int middleX = (core.Left + core.Right - width) / 2;
  const int middleY = (core.Top + core.Bottom - height) / 2;
  // The corners first, then the middles of the sides and of the page.
  const TSheetDot corners[] = {{core.Left, core.Top},
                               {core.Right - width, core.Top},
                               {core.Left, core.Bottom - height},
                               {core.Right - width, core.Bottom - height},
                               {middleX, core.Top},
                               {middleX, core.Bottom - height},
                               {core.Left, middleY},
                               {core.Right - width, middleY},
                               {middleX, middleY}};
  for (const TSheetDot corner : corners) {
    if (!scaleTouches(LabelBox(dots, corner))) {
      return corner;
    }
  }
  return corners[0];
}

void DrawLabel(TPieceCanvas& piece, const TPageDots& dots, TSheetDot corner,
               const std::string& name, const std::vector<std::string>& notes, int penWidth) {
  const auto at = [&](long double x, long double y) {
    return TSheetDot{corner.X + DotsX(dots, x), corner.Y + DotsY(dots, y)};
  };
  const int barX = DotsX(dots, kCheckBarMillimetres);
  const int barY = DotsY(dots, kCheckBarMillimetres);
  const int tickX = DotsX(dots, kBarTick);
  const int tickY = DotsY(dots, kBarTick);
  // A line covers its first dot and not its last: these bars cover exactly barY and barX dots,
  // and their end ticks stand on the first and the last of them.
  const TSheetDot top = at(kVerticalBarX, 0);
  piece.Line(top, {top.X, top.Y + barY}, penWidth);
  piece.Line({top.X - tickX, top.Y}, {top.X + tickX + 1, top.Y}, penWidth);
  piece.Line({top.X - tickX, top.Y + barY - 1}, {top.X + tickX + 1, top.Y + barY - 1}, penWidth);
  const TSheetDot left = at(kTextX, kHorizontalBarY);
  piece.Line(left, {left.X + barX, left.Y}, penWidth);
  piece.Line({left.X, left.Y - tickY}, {left.X, left.Y + tickY + 1}, penWidth);
  piece.Line({left.X + barX - 1, left.Y - tickY}, {left.X + barX - 1, left.Y + tickY + 1},
             penWidth);
  piece.Text(at(kTextX, 0), 0, DotsY(dots, kNameHeight), name);
  piece.Text(at(kTextX, kNoteY), 0, DotsY(dots, kNoteHeight),
             "Check: each bar " + std::to_string(kCheckBarMillimetres) + " mm");
  piece.Text(at(kTextX + 18, kHorizontalNoteY), 0, DotsY(dots, kNoteHeight),
             std::to_string(kCheckBarMillimetres) + " mm");
  for (std::size_t k = 0; k < notes.size() && k < kLabelNotes; ++k) {
    piece.Text(at(kTextX, kNotesY + kNotesStep * static_cast<long double>(k)), 0,
               DotsY(dots, kNotesHeight), notes[k].substr(0, kLabelNoteLength));
  }
}

std::vector<TNeighbourName> NeighbourNamePlaces(const TPageDots& dots, const TSheetBox& tile,
                                                int side, const std::string& name) {
  const bool across = side == 0 || side == 2;  // along a horizontal edge
  const long double overlap =
      (across ? dots.OverlapY / dots.DotsPerMmY : dots.OverlapX / dots.DotsPerMmX);
  const long double heightMm = std::min(kNeighbourHeight, overlap * kNeighbourShare);
  const int height = across ? DotsY(dots, heightMm) : DotsX(dots, heightMm);
  const int along = static_cast<int>(static_cast<long double>(name.size()) * kNameWidth * height);
  // The middle of the overlap strip, across the edge.
  const int middle = side == 0   ? tile.Top + dots.OverlapY / 2
                     : side == 2 ? tile.Bottom - dots.OverlapY + dots.OverlapY / 2
                     : side == 3 ? tile.Left + dots.OverlapX / 2
                                 : tile.Right - dots.OverlapX + dots.OverlapX / 2;
  const int from = across ? tile.Left : tile.Top;
  const int length = across ? tile.Right - tile.Left : tile.Bottom - tile.Top;
  std::vector<TNeighbourName> places;
  for (const int share : {2, 1, 3}) {  // quarters of the side
    const int centre = from + length * share / 4;
    TNeighbourName place;
    place.Text = name;
    place.Height = height;
    if (across) {
      place.Angle = 0;
      place.Corner = {centre - along / 2, middle - height / 2};
      place.Box = {place.Corner.X, place.Corner.Y, place.Corner.X + along, place.Corner.Y + height};
    } else {
      // Reading up the page: the cell's top faces -x, its first character at the larger y.
      place.Angle = 900;
      place.Corner = {middle - height / 2, centre + along / 2};
      place.Box = {middle - height / 2, centre - along / 2, middle - height / 2 + height,
                   centre + along / 2};
    }
    places.push_back(place);
  }
  return places;
}
