/*
 * Turns a paper size and margin into the usable rectangle in dots, with zero width or height where
 * the margins leave no room.
 */
#include "PageArea.h"

#include <algorithm>

#include "DotLengths.h"
#include "PagePictures.h"

TPageArea FilePageArea(int dotsPerInch, TPaper paper, int margin) {
  // A margin of 80 at 1200 dots per inch gives 378 dots; the product is widened first so that it
  // cannot overflow int.
  const int inset = TenthsToDots(margin, std::int64_t{dotsPerInch} * 10);
  TPageArea area;
  area.DotsPerInch = dotsPerInch;
  area.Origin = {inset, inset};
  area.Width = std::max(0, PaperWidthDots(dotsPerInch, paper) - 2 * inset);
  area.Height = std::max(0, PaperHeightDots(dotsPerInch, paper) - 2 * inset);
  return area;
}

TPageArea TracePageArea(int dotsPerInchHorTenths, int dotsPerInchVerTenths, TPaper paper,
                        int margin) {
  if (dotsPerInchHorTenths == dotsPerInchVerTenths && dotsPerInchHorTenths % 10 == 0) {
    return FilePageArea(dotsPerInchHorTenths / 10, paper, margin);
  }
  // The paper's edges by the one rule, not as PaperDots: a tie here is the even dot.
  const TPaperSize size = PaperSize(paper);
  TPageArea area;
  // A pair starting with 6024 stores 602 here, while the origin and size below use the full
  // tenths.
  area.DotsPerInch = dotsPerInchHorTenths / 10;
  area.Origin = {TenthsToDots(margin, dotsPerInchHorTenths),
                 TenthsToDots(margin, dotsPerInchVerTenths)};
  area.Width = std::max(0, TenthsToDots(size.Width, dotsPerInchHorTenths) - 2 * area.Origin.Left);
  area.Height = std::max(0, TenthsToDots(size.Height, dotsPerInchVerTenths) - 2 * area.Origin.Top);
  return area;
}
