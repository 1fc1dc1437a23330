#pragma once
// A job of a tiled sheet as its trace records it, read back into pages and pieces: the lines and
// texts of each piece in the sheet's own dots, moved by the piece's place.

#include <string>
#include <tuple>
#include <vector>

#include "Printer.h"
#include "RecordingSurface.h"

struct TTraceLine {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  int Pen = 0;
  bool operator==(const TTraceLine&) const = default;
  bool operator<(const TTraceLine& o) const {
    return std::tie(X1, Y1, X2, Y2, Pen) < std::tie(o.X1, o.Y1, o.X2, o.Y2, o.Pen);
  }
};

struct TRecordedPiece {
  int PlaceX = 0;
  int PlaceY = 0;
  std::vector<TTraceLine> Lines;   // sheet dots
  std::vector<std::string> Texts;  // the texts' quoted words
};

struct TRecordedPage {
  std::vector<TRecordedPiece> Pieces;  // none on a page without a place line
  int Operations = 0;
};

// The pages of the one job in lines (job ... end); fails the test on anything unexpected.
std::vector<TRecordedPage> ReadPieces(const std::vector<std::string>& lines);

// The trace of one job printed by print.
template <typename Print>
std::vector<std::string> TraceOf(Print print) {
  TRecordingTarget target;
  TPrinter printer;
  printer.SetTarget(&target);
  print(printer);
  return target.Lines();
}
