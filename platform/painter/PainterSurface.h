#pragma once
// Internal to the platform: the drawing of a job with QPainter onto a vector device (PDF), in
// device pixels (one pixel a dot). Implements the rectangle, line and text geometry of the
// printer surface as the dot drawing has it (DotShapes.h), solid black on white; black shapes
// wait and go out together, lines wider than a dot as stroked lines of the pen's width, so that a
// page names its colour and pen once a batch rather than once a shape. Left out: the pages and
// the delivery of a job, which belong to the surfaces built on it (PDF for paper and files);
// colours, pen styles, bold and italic text. Pictures are not drawn here: TDotDrawing fills
// their dots itself.

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <map>
#include <vector>

#include "Surface.h"

class TPainterSurface : public TSurface {
 public:
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override;

 protected:
  TPainterSurface() { bands_.setFillRule(Qt::WindingFill); }
  QPainter& Painter() { return painter_; }
  // Starts the painter on a page's device with the settings dots need; false if it fails.
  bool BeginPainting(QPaintDevice& device);
  // Ends the painter if it is on a device; false if the device reported a failure.
  bool EndPainting();
  // Limits drawing to the page's printable area: dots outside it are dropped.
  void ClipToDevice();
  // Draws the waiting shapes; before the page or the painter ends.
  void FlushShapes();

 private:
  void FillBlack(const QRect& rect);
  void FillWhite(const QRect& rect);

  QPainter painter_;
  // Black shapes not yet drawn; their order among themselves leaves the same dots.
  std::vector<QRect> blackRects_;
  QPainterPath bands_;                          // lines of a one-dot pen, as filled shapes
  std::map<int, std::vector<QLineF>> strokes_;  // wider lines, by pen width in dots
};
