/*
 * Takes the margin off every edge of a file page, in the dots of the page's own grid.
 */
#include "PageArea.h"

#include <algorithm>

#include "PagePictures.h"
#include "WholeDots.h"

TPageArea FilePageArea(int dotsPerInch, TPaper paper, int margin) {
  // Tenths of a millimetre: 254 of them an inch.
  const int inset = RoundedQuotient(std::int64_t{margin} * dotsPerInch, 254);
  TPageArea area;
  // A margin of 50 at 600 dots per inch is 30000 / 254, rounded to an inset of 118 dots.
  area.DotsPerInch = dotsPerInch;
  area.Origin = {inset, inset};
  // A margin that uses up the paper leaves 0, never a negative size.
  area.Width = std::max(0, PaperWidthDots(dotsPerInch, paper) - 2 * inset);
  area.Height = std::max(0, PaperHeightDots(dotsPerInch, paper) - 2 * inset);
  return area;
}
