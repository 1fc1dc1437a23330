/*
 * Turns drawing calls into SVG elements kept as text. Boxes of ink gather in one string and
 * outlines of slanted lines in another, while white boxes and texts first push both into the
 * element list and then add themselves. Ink over ink looks the same in either order, so black
 * shapes may wait, but nothing white may overtake them.
 */
#include "SvgDrawing.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <utility>

#include "DecimalText.h"
#include "DotLengths.h"
#include "DotShapes.h"
#include "PainterFont.h"

namespace {

// The tag is left open so that the caller can add a fill before closing it; with none, SVG fills
// with black.
std::string Rect(int x, int y, int width, int height) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
}

void AppendPoint(std::string& path, char command, double x, double y) {
  path += command;
  path += SvgNumber(x);
  path += ' ';
  path += SvgNumber(y);
}

// Works byte by byte: no byte of a multi-byte UTF-8 character equals one of these four, so such
// characters pass unchanged. The quote matters for the font family, which stands in an attribute.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string SvgNumber(double value) {
  return TrimmedDecimal(value, 3);
}

TSvgDrawing::TSvgDrawing(int dotsPerInch) : metrics_(1, 1, QImage::Format_Grayscale8) {
  const int dotsPerMetre = DotsPerMetre(dotsPerInch);
  metrics_.setDotsPerMeterX(dotsPerMetre);
  metrics_.setDotsPerMeterY(dotsPerMetre);
}

void TSvgDrawing::FillBlack(int x, int y, int width, int height) {
  blackRects_ += Rect(x, y, width, height) + "/>\n";
}

void TSvgDrawing::FillWhite(int x, int y, int width, int height) {
  FlushShapes();  // paper over what came before
  elements_ += Rect(x, y, width, height) + " fill=\"#fff\"/>\n";
}

void TSvgDrawing::FlushShapes() {
  elements_ += blackRects_;
  blackRects_.clear();
  if (!bands_.empty()) {
    // One outline of every band; they all wind the same way, so where they cross they stay
    // ink.
    elements_ += "<path d=\"" + bands_ + "\"/>\n";
    bands_.clear();
  }
}

void TSvgDrawing::Rectangle(int x1, int y1, int x2, int y2, int penWidth) {
  RectangleBoxes(
      x1, y1, x2, y2, penWidth,
      [this](const TDotBox& box) { FillBlack(box.X, box.Y, box.Width, box.Height); },
      [this](const TDotBox& box) { FillWhite(box.X, box.Y, box.Width, box.Height); });
}

void TSvgDrawing::Line(int x1, int y1, int x2, int y2, int penWidth) {
  const int pen = PenDots(penWidth);
  TDotBox box{};
  switch (LineShape(x1, y1, x2, y2, pen, box)) {
    case TLineShape::NoDots:
      return;
    case TLineShape::Box:
      FillBlack(box.X, box.Y, box.Width, box.Height);
      return;
    case TLineShape::Band:
      break;
  }
  const TLineBand band = LineBand(x1, y1, x2, y2, pen);
  // The corners go round the band, along one side and back along the other, or the outline would
  // cross itself. A start of 0,0, an end of 30,40 and a normal of -4,3 give corners -4,3, 26,43,
  // 34,37 and 4,-3.
  AppendPoint(bands_, 'M', band.StartX + band.NormalX, band.StartY + band.NormalY);
  AppendPoint(bands_, 'L', band.EndX + band.NormalX, band.EndY + band.NormalY);
  AppendPoint(bands_, 'L', band.EndX - band.NormalX, band.EndY - band.NormalY);
  AppendPoint(bands_, 'L', band.StartX - band.NormalX, band.StartY - band.NormalY);
  bands_ += 'Z';
}

void TSvgDrawing::Text(int x, int y, const std::string& text, const TTextStyle& style) {
  if (text.empty()) {
    return;
  }
  FlushShapes();  // an opaque text box papers over what came before
  const QFont font = PrinterFont(style, metrics_);
  const QFontMetricsF metrics(font, &metrics_);
  const QString string = QString::fromStdString(text);
  // The text's own frame: origin at the top-left corner of the first cell, turned
  // anticlockwise on the page (SVG turns clockwise, y being downwards).
  elements_ += "<g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) + ")";
  // Coming after the translation, the rotation turns the text about (x, y) and not the page's
  // corner. Escapement counts tenths of a degree: 900 gives rotate(-90).
  if (style.Escapement != 0) {
    elements_ += " rotate(" + SvgNumber(-style.Escapement / 10.0) + ")";
  }
  elements_ += "\">\n";
  if (!style.Transparent) {
    elements_ += "<rect width=\"" + SvgNumber(metrics.horizontalAdvance(string)) + "\" height=\"" +
                 SvgNumber(metrics.ascent() + metrics.descent()) + "\" fill=\"#fff\"/>\n";
  }
  // SVG places text by its baseline, so the ascent brings the top of the cell to the frame's
  // origin. Preserved spaces keep runs of blanks as wide as the box measured for them.
  elements_ += "<text y=\"" + SvgNumber(metrics.ascent()) + "\" font-family=\"" +
               Escaped(font.family().toStdString()) + "\" font-size=\"" +
               std::to_string(font.pixelSize()) + "\" xml:space=\"preserve\">" + Escaped(text) +
               "</text>\n</g>\n";
}

std::string TSvgDrawing::Elements() {
  FlushShapes();
  // The list is moved out, so this is called once, after the last shape.
  return std::move(elements_);
}
