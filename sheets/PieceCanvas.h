#pragma once
// Drawing a piece of a sheet larger than a page: the sheet's dots go onto the page moved by the
// piece's place, each rounded once on the sheet, so that what two pieces share lies on the same
// sheet dots on both.

#include <string>
#include <vector>

#include "Printer.h"
#include "ScaleMarks.h"

// The face of the setting circles' numbers and names.
inline constexpr char kScaleFace[] = "Arial";

class TPieceCanvas {
 public:
  // Starts the piece: the page's dot (0, 0) shows the sheet's dot place.
  TPieceCanvas(TCanvas& canvas, TSheetDot place);
  TCanvas& Canvas() { return canvas_; }
  void Line(TSheetDot from, TSheetDot to, int penWidth);
  // The chords between successive corners that reach into the box.
  void Chords(const std::vector<TSheetDot>& corners, int penWidth, const TSheetBox& box);
  // A text of the sheet's face; corner is the top-left of its first cell in its turned frame.
  void Text(TSheetDot corner, int angle, int height, const std::string& text);
  // A cross of two lines through the dot, arm long on each side.
  void Cross(TSheetDot middle, int armX, int armY, int penWidth);

 private:
  TCanvas& canvas_;
  TSheetDot place_;
};
