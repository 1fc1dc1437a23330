/*
 * Draws lines, chords, texts and crosses given in sheet dots by subtracting the piece's place from
 * each coordinate. The canvas is held by reference and must outlive this object; pen and font
 * settings stay on it after a call.
 */
#include "PieceCanvas.h"

#include "FontAngle.h"
#include "FontHandles.h"

TPieceCanvas::TPieceCanvas(TCanvas& canvas, TSheetDot place) : canvas_(canvas), place_(place) {
  canvas_.Place(place.X, place.Y);
}

void TPieceCanvas::Line(TSheetDot from, TSheetDot to, int penWidth) {
  canvas_.Pen()->SetWidth(penWidth);
  canvas_.MoveTo(from.X - place_.X, from.Y - place_.Y);
  canvas_.LineTo(to.X - place_.X, to.Y - place_.Y);
}

void TPieceCanvas::Chords(const std::vector<TSheetDot>& corners, int penWidth,
                          const TSheetBox& box) {
  canvas_.Pen()->SetWidth(penWidth);
  bool joined = false;  // the pen stands at the last chord's end
  for (std::size_t k = 1; k < corners.size(); ++k) {
    // The test runs in sheet dots, before the shift. A skipped chord leaves the pen behind, so the
    // next one drawn needs its own MoveTo.
    if (!LineBox(corners[k - 1], corners[k], penWidth).Touches(box)) {
      joined = false;
      continue;
    }
    if (!joined) {
      canvas_.MoveTo(corners[k - 1].X - place_.X, corners[k - 1].Y - place_.Y);
    }
    canvas_.LineTo(corners[k].X - place_.X, corners[k].Y - place_.Y);
    joined = true;
  }
}

void TPieceCanvas::Text(TSheetDot corner, int angle, int height, const std::string& text) {
  canvas_.Font()->SetName(kScaleFace);
  canvas_.Font()->SetHeight(height);
  // Comes after name and height, because the replacement font copies them.
  SetFontAngle(&canvas_, static_cast<std::uint16_t>(angle));
  // Texts cross lines of the scale and must leave them visible.
  SetBkMode(canvas_.Handle(), TRANSPARENT);
  canvas_.TextOut(corner.X - place_.X, corner.Y - place_.Y, text);
}

void TPieceCanvas::Cross(TSheetDot middle, int armX, int armY, int penWidth) {
  // LineTo leaves out its last dot, hence the + 1: arm 5 covers 11 dots.
  Line({middle.X - armX, middle.Y}, {middle.X + armX + 1, middle.Y}, penWidth);
  Line({middle.X, middle.Y - armY}, {middle.X, middle.Y + armY + 1}, penWidth);
}
