/*
 * Fills a page's drawing operations into a block of dot rows, shifting each by left_ and top_
 * first. Boxes and lines get their geometry from RectangleBoxes and LineShape; text outlines come
 * from a TTextShapes cache, which lays a text out on its first use.
 */
#include "DotDrawing.h"

#include <cmath>

#include "DotShapes.h"
#include "InstalledTrueTypeFaces.h"

const TTextShape& TTextShapes::Shape(const std::string& text, const TTextStyle& style) {
  // The key holds all that the layout below depends on. Transparent is left out because Text
  // applies it only when painting.
  const std::string key = style.Face + '\n' + std::to_string(style.Height) + '\n' +
                          std::to_string(style.Escapement) + '\n' + text;
  const auto found = shapes_.find(key);
  if (found != shapes_.end()) {
    return found->second;
  }
  const TTrueTypeFace& face = InstalledTrueTypeFace(style.Face);
  double unitsToDots = 0;
  if (style.Height > 0) {
    unitsToDots = static_cast<double>(style.Height) / (face.Ascent() + face.Descent());
  } else {
    // A negative height is the character height; none asks for 12 points.
    const double em =
        style.Height < 0 ? -static_cast<double>(style.Height) : std::round(dotsPerInch_ / 6.0);
    // At 300 dots per inch a height of 0 gives an em of 50 dots; with 2000 units to the em that is
    // 0.025 dots a unit.
    unitsToDots = em / face.UnitsPerEm();
  }
  // A map's elements stay in place, so references returned earlier survive later insertions.
  return shapes_.emplace(key, ShapeText(face, unitsToDots, TurnOfTenths(style.Escapement), text))
      .first->second;
}

void TDotDrawing::Rectangle(int x1, int y1, int x2, int y2, int penWidth) {
  RectangleBoxes(
      x1 + left_, y1 + top_, x2 + left_, y2 + top_, penWidth,
      [this](const TDotBox& box) { FillDotBox(rows_, box.X, box.Y, box.Width, box.Height, true); },
      [this](const TDotBox& box) {
        FillDotBox(rows_, box.X, box.Y, box.Width, box.Height, false);
      });
}

void TDotDrawing::Line(int x1, int y1, int x2, int y2, int penWidth) {
  const int pen = PenDots(penWidth);
  TDotBox box{};
  switch (LineShape(x1 + left_, y1 + top_, x2 + left_, y2 + top_, pen, box)) {
    case TLineShape::NoDots:
      return;
    case TLineShape::Box:
      FillDotBox(rows_, box.X, box.Y, box.Width, box.Height, true);
      return;
    case TLineShape::Band:
      FillLineBand(rows_, x1 + left_, y1 + top_, x2 + left_, y2 + top_, pen);
      return;
  }
}

void TDotDrawing::Text(int x, int y, const std::string& text, const TTextStyle& style) {
  if (text.empty()) {
    return;
  }
  const TTextShape& shape = texts_.Shape(text, style);
  if (!style.Transparent) {
    // The cell goes down as paper before the glyphs, or it would wipe them out.
    FillOutline(rows_, shape.Cell, x + left_, y + top_, false);
  }
  FillOutline(rows_, shape.Glyphs, x + left_, y + top_, true);
}
