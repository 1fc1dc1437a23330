#include "PageArea.h"

#include <algorithm>

#include "PagePictures.h"
#include "WholeDots.h"

TPageArea FilePageArea(int dotsPerInch, TPaper paper, int margin) {
  // Tenths of a millimetre: 254 of them an inch.
  const int inset = RoundedQuotient(std::int64_t{margin} * dotsPerInch, 254);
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
  // Tenths of a millimetre and tenths of a dot per inch: 2540 of the one by the other a dot.
  const auto dots = [](std::int64_t tenthsMm, int tenthsDpi) {
    return static_cast<int>(RoundedQuotient(tenthsMm * tenthsDpi, 2540));
  };
  const std::int64_t width = paper == TPaper::A4 ? 2100 : 2159;
  const std::int64_t height = paper == TPaper::A4 ? 2970 : 2794;
  TPageArea area;
  area.DotsPerInch = dotsPerInchHorTenths / 10;
  area.Origin = {dots(margin, dotsPerInchHorTenths), dots(margin, dotsPerInchVerTenths)};
  area.Width = std::max(0, dots(width, dotsPerInchHorTenths) - 2 * area.Origin.Left);
  area.Height = std::max(0, dots(height, dotsPerInchVerTenths) - 2 * area.Origin.Top);
  return area;
}
