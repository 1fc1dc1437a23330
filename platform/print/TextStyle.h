#pragma once
// How a text reaches paper: the canvas font and background mode in force when it is drawn.

#include <string>

struct TTextStyle {
  std::string Face;
  int Height = 0;      // dots; positive: cell height
  int Escapement = 0;  // tenths of a degree, anticlockwise
  bool Transparent = false;
  bool operator==(const TTextStyle&) const = default;
};
