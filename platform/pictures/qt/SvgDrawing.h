#pragma once
// Internal to the platform: a page drawn as SVG elements, in dots of the page's grid. The shapes
// are those the painter puts on a picture (the same frames, bands and text boxes), written with
// every coordinate to a thousandth of a dot; a slanted line is its band, filled, at any pen.
// Black shapes wait and go out together until something white papers over them: a page names
// a kind of shape once a batch rather than once a shape.

#include <QImage>
#include <string>

#include "Surface.h"

class TSvgDrawing final : public TSurface {
 public:
  explicit TSvgDrawing(int dotsPerInch);
  void NewPage() override {}
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override;
  void Finish() override {}
  void Abandon() noexcept override {}
  // The page's elements, the waiting shapes included.
  std::string Elements();

 private:
  void FillBlack(int x, int y, int width, int height);
  void FillWhite(int x, int y, int width, int height);
  void FlushShapes();

  QImage metrics_;  // a device of the grid's resolution, for the texts' fonts
  std::string elements_;
  std::string blackRects_;
  std::string bands_;  // outlines of the slanted lines
};

// A coordinate to a thousandth of a dot, with no trailing zeros ("12.5", "24050.977").
std::string SvgNumber(double value);
