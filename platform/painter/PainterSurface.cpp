#include "PainterSurface.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "DotShapes.h"
#include "PainterFont.h"

bool TPainterSurface::BeginPainting(QPaintDevice& device) {
  if (!painter_.begin(&device)) {
    return false;
  }
  // Aliased, so that every dot is either ink or paper.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setBackgroundMode(Qt::TransparentMode);
  ClipToDevice();
  return true;
}

bool TPainterSurface::EndPainting() {
  FlushShapes();
  return !painter_.isActive() || painter_.end();
}

void TPainterSurface::FlushShapes() {
  if (!painter_.isActive()) {
    blackRects_.clear();
    bands_ = QPainterPath();
    bands_.setFillRule(Qt::WindingFill);
    strokes_.clear();
    return;
  }
  if (!blackRects_.empty()) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::black);
    // One fill each: a rasteriser may place the edges of a lone rectangle differently from
    // those of a shape made of several.
    for (const QRect& rect : blackRects_) {
      painter_.drawRect(rect);
    }
    blackRects_.clear();
  }
  if (!bands_.isEmpty()) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::black);
    painter_.drawPath(bands_);
    bands_ = QPainterPath();
    bands_.setFillRule(Qt::WindingFill);
  }
  for (const auto& [width, lines] : strokes_) {
    // Flat ends on the pen's centre line: the stroke covers the same band as the filled shape.
    painter_.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
  }
  if (!strokes_.empty()) {
    painter_.setPen(Qt::NoPen);  // else every later change of state would name the pen again
  }
  strokes_.clear();
}

void TPainterSurface::FillBlack(const QRect& rect) {
  blackRects_.push_back(rect);
}

void TPainterSurface::FillWhite(const QRect& rect) {
  FlushShapes();  // paper over what came before
  painter_.fillRect(rect, Qt::white);
}

void TPainterSurface::ClipToDevice() {
  FlushShapes();  // the waiting shapes belong to the clip they were drawn under
  QPaintDevice* device = painter_.device();
  if (device != nullptr) {
    painter_.setClipRect(QRect(0, 0, device->width(), device->height()));
  }
}

void TPainterSurface::Rectangle(int x1, int y1, int x2, int y2, int penWidth) {
  RectangleBoxes(
      x1, y1, x2, y2, penWidth,
      [this](const TDotBox& box) { FillBlack(QRect(box.X, box.Y, box.Width, box.Height)); },
      [this](const TDotBox& box) { FillWhite(QRect(box.X, box.Y, box.Width, box.Height)); });
}

void TPainterSurface::Line(int x1, int y1, int x2, int y2, int penWidth) {
  const int pen = PenDots(penWidth);
  TDotBox box{};
  switch (LineShape(x1, y1, x2, y2, pen, box)) {
    case TLineShape::NoDots:
      return;
    case TLineShape::Box:
      FillBlack(QRect(box.X, box.Y, box.Width, box.Height));
      return;
    case TLineShape::Band:
      break;
  }
  // Any other angle: the band of the pen along the line.
  const TLineBand line = LineBand(x1, y1, x2, y2, pen);
  const QPointF start(line.StartX, line.StartY);
  const QPointF end(line.EndX, line.EndY);
  // A rasteriser may draw a stroke a dot wide with its own thin-line rule rather than as the
  // band: such lines stay filled shapes.
  if (pen > 1) {
    strokes_[pen].emplace_back(start, end);
    return;
  }
  const QPointF normal(line.NormalX, line.NormalY);
  bands_.addPolygon(QPolygonF({start + normal, end + normal, end - normal, start - normal}));
  bands_.closeSubpath();
}

void TPainterSurface::Text(int x, int y, const std::string& text, const TTextStyle& style) {
  if (text.empty()) {
    return;
  }
  QPaintDevice* device = painter_.device();
  if (device == nullptr) {
    return;
  }
  FlushShapes();  // an opaque text box papers over what came before
  const QFont font = PrinterFont(style, *device);
  const QFontMetricsF metrics(font, device);
  const QString string = QString::fromStdString(text);
  painter_.save();
  // The text's own frame: origin at the top-left corner of the first cell, turned
  // anticlockwise on the page (Qt turns clockwise, y being downwards).
  painter_.translate(x, y);
  painter_.rotate(-style.Escapement / 10.0);
  if (!style.Transparent) {
    painter_.fillRect(
        QRectF(0, 0, metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent()),
        Qt::white);
  }
  painter_.setFont(font);
  painter_.setPen(Qt::black);
  painter_.drawText(QPointF(0, metrics.ascent()), string);
  painter_.restore();
}
