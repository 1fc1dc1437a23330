/*
 * Turns tenths into right-aligned text exactly six characters wide: 125 gives "  12.5".
 */
#include "TenthsToText.h"

#include <cstdio>

std::string TenthsToText(int position) {
  const long double value = position * 0.1L;
  char text[64];
  std::snprintf(text, sizeof text, "%6.1Lf", value);
  return std::string(text).substr(0, 6);
}
