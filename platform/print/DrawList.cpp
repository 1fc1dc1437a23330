/*
 * Holds drawing operations as values. The factories fill one flat record whatever the kind, DrawOn
 * turns a record back into the surface call it stands for, and TraceLine writes it as text.
 * TDrawListSurface makes the records from surface calls, so a drawing can be kept and later
 * replayed with its pages in either order.
 */
#include "DrawList.h"

// The values follow the order of TDrawOp's fields, so a field added or moved there must be matched
// in each of these factories.
TDrawOp TDrawOp::Rectangle(int x1, int y1, int x2, int y2, int penWidth) {
  return {TKind::Rectangle, x1, y1, x2, y2, penWidth, {}, {}};
}

TDrawOp TDrawOp::Line(int x1, int y1, int x2, int y2, int penWidth) {
  return {TKind::Line, x1, y1, x2, y2, penWidth, {}, {}};
}

// Fields that a kind does not use stay zero or empty, so that the defaulted comparison finds two
// equal operations equal.
TDrawOp TDrawOp::TextAt(int x, int y, const std::string& text, const TTextStyle& style) {
  return {TKind::Text, x, y, 0, 0, 0, text, style};
}

TDrawOp TDrawOp::PlaceAt(int x, int y) {
  return {TKind::Place, x, y, 0, 0, 0, {}, {}};
}

void TDrawOp::DrawOn(TSurface& surface) const {
  switch (Kind) {
    case TKind::Rectangle:
      surface.Rectangle(X1, Y1, X2, Y2, PenWidth);
      break;
    case TKind::Line:
      surface.Line(X1, Y1, X2, Y2, PenWidth);
      break;
    case TKind::Text:
      surface.Text(X1, Y1, Text, Style);
      break;
    case TKind::Place:
      surface.Place(X1, Y1);
      break;
  }
}

void ReplayPage(const TDrawPage& page, TSurface& surface) {
  for (const TDrawOp& op : page) {
    op.DrawOn(surface);
  }
}

void TDrawList::Replay(TSurface& surface) const {
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    if (page > 0) {
      surface.NewPage();
    }
    ReplayPage(pages_[page], surface);
  }
}

void TDrawList::ReplayReversed(TSurface& surface) const {
  for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
    // Pages A, B and C are drawn as C, break, B, break, A; the operations within a page keep their
    // order, since later ones may cover earlier ones.
    if (page != pages_.rbegin()) {
      surface.NewPage();
    }
    ReplayPage(*page, surface);
  }
}

std::string QuoteText(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // The text a"b is written as "a\"b"; escaping the backslash too keeps a text's own backslash
    // apart from one added here.
    if (c == '"' || c == '\\') {
      quoted += '\\';
    }
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

namespace {

std::string Coordinates(int x1, int y1, int x2, int y2) {
  return std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2);
}

}  // namespace

std::string TraceLine(const TDrawOp& op) {
  switch (op.Kind) {
    case TDrawOp::TKind::Rectangle:
      return "rect " + Coordinates(op.X1, op.Y1, op.X2, op.Y2) +
             " pen=" + std::to_string(op.PenWidth);
    case TDrawOp::TKind::Line:
      return "line " + Coordinates(op.X1, op.Y1, op.X2, op.Y2) +
             " pen=" + std::to_string(op.PenWidth);
    case TDrawOp::TKind::Place:
      return "place " + std::to_string(op.X1) + " " + std::to_string(op.Y1);
    case TDrawOp::TKind::Text:
      break;
  }
  // Only a Text operation gets this far; the other kinds have returned from the switch.
  const TTextStyle& style = op.Style;
  return "text " + std::to_string(op.X1) + " " + std::to_string(op.Y1) +
         " angle=" + std::to_string(style.Escapement) + " height=" + std::to_string(style.Height) +
         " face=" + QuoteText(style.Face) +
         (style.Transparent ? " bk=transparent " : " bk=opaque ") + QuoteText(op.Text);
}

void TDrawListSurface::Rectangle(int x1, int y1, int x2, int y2, int penWidth) {
  list_.Add(TDrawOp::Rectangle(x1, y1, x2, y2, penWidth));
}

void TDrawListSurface::Line(int x1, int y1, int x2, int y2, int penWidth) {
  list_.Add(TDrawOp::Line(x1, y1, x2, y2, penWidth));
}

void TDrawListSurface::Text(int x, int y, const std::string& text, const TTextStyle& style) {
  list_.Add(TDrawOp::TextAt(x, y, text, style));
}

void TDrawListSurface::Place(int x, int y) {
  list_.Add(TDrawOp::PlaceAt(x, y));
}
