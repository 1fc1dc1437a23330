#pragma once
// The drawing operations of a page filled onto its dot rows by our own scan conversion: the
// band drawing of the PNG pages, the printer's pictures and the previews. The dots are a
// function of the operations alone: the same in every band, on every thread, under any load, and
// moved with the page by whole dots. Plain C++.

#include <map>
#include <string>

#include "DotRows.h"
#include "Surface.h"
#include "TextShape.h"

// The shapes of the texts drawn so far, relative to each text's corner: a page drawn again for
// its next band, or with the same number in many places, lays each text out once.
class TTextShapes {
 public:
  explicit TTextShapes(int dotsPerInch) : dotsPerInch_(dotsPerInch) {}
  // Raises EPrinterError when the style's face cannot be had.
  const TTextShape& Shape(const std::string& text, const TTextStyle& style);

 private:
  int dotsPerInch_;
  std::map<std::string, TTextShape> shapes_;
};

// Draws onto rows, the drawing's dot (0, 0) at dot (left, top) of the rows' page; the page and
// the job belong to whoever made it.
class TDotDrawing final : public TSurface {
 public:
  TDotDrawing(TDotRows& rows, int left, int top, TTextShapes& texts)
      : rows_(rows), left_(left), top_(top), texts_(texts) {}
  void NewPage() override {}
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override;
  void Finish() override {}
  void Abandon() noexcept override {}

 private:
  TDotRows& rows_;
  int left_;
  int top_;
  TTextShapes& texts_;
};
