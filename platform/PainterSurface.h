#pragma once
// Internal to the platform: the drawing of a job with QPainter, in device pixels (one pixel a
// dot). Implements the rectangle, line and text geometry of the printer surface, aliased, solid
// black on white. Left out: the pages and the delivery of a job, which belong to the surfaces
// built on it (PDF for paper and files, pictures); colours, pen styles, bold and italic text.

#include <QPainter>

#include "Surface.h"

class TPainterSurface : public TSurface {
 public:
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override;

 protected:
  TPainterSurface() = default;
  QPainter& Painter() { return painter_; }
  // Starts the painter on a page's device with the settings dots need; false if it fails.
  bool BeginPainting(QPaintDevice& device);
  // Ends the painter if it is on a device; false if the device reported a failure.
  bool EndPainting();
  // Limits drawing to the page's printable area: dots outside it are dropped.
  void ClipToDevice();

 private:
  QPainter painter_;
};
