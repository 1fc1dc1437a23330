/*
 * Keeps the pen, font, background mode and current point between calls, and passes each drawing on
 * to the attached surface with the pen width or text style in force at that moment.
 */
#include "Canvas.h"

void TCanvas::Attach(TSurface* surface) {
  surface_ = surface;
  if (surface != nullptr) {
    // Each job starts from the same state.
    pen_.SetWidth(1);
    font_.Reset();
    transparent_ = false;
    x_ = 0;
    y_ = 0;
  }
}

TSurface& TCanvas::Surface() {
  if (surface_ == nullptr) {
    throw EPrinterError("Printer is not printing: no print job is open.");
  }
  return *surface_;
}

void TCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void TCanvas::LineTo(int x, int y) {
  // Surface() throws when no job is open, before the current point has moved.
  Surface().Line(x_, y_, x, y, pen_.Width());
  x_ = x;
  y_ = y;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Surface().Rectangle(x1, y1, x2, y2, pen_.Width());
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  TTextStyle style = font_.TextStyle();
  style.Transparent = transparent_;
  Surface().Text(x, y, text, style);
}

void TCanvas::Place(int x, int y) {
  Surface().Place(x, y);
}
