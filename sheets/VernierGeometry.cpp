#include "VernierGeometry.h"

#include <algorithm>
#include <cmath>

#include "ScaleSteps.h"

// Every expression is extended, one operation at a time, in the order written.

namespace {

// The piece beyond its graduations: the numbers, and a strip to hold it by.
constexpr long double kDepth = 14;  // mm from the reading edge
// The piece runs on past its end graduations by this much.
constexpr long double kEnd = 4;  // mm

// A division in degrees of the circle.
long double DivisionDegrees(const TScaleMarks& marks) {
  const TScaleSteps steps = MeasureSteps(marks);
  return static_cast<long double>(steps.Step) / (10 * steps.Fineness);
}

long double Radians(long double degrees) {
  return (degrees * kPi) / 180;
}

bool IsArc(const TVernierSettings& settings) {
  return settings.Circumference == 0;
}

// The sheet's dot at distance mm from the reading edge, away from the main scale, and degrees
// from the 0 index, which lies at the top of the arc or at y = 0 on the straight piece. The
// arc is centred on the top: its middle at the page's top, its 0 index left of it.
TSheetDot At(const TVernierSettings& settings, const TVernierSizes& sizes, long double out,
             long double degrees) {
  if (IsArc(settings)) {
    const long double middle = VernierDegrees(settings, sizes, sizes.Divisions) / 2;
    const long double radians = Radians(degrees - middle);
    const long double r = sizes.Radius + out;
    return {Round(sizes.Dots.DotsPerMmX * (r * sinl(radians))),
            Round(sizes.Dots.DotsPerMmY * (r * -cosl(radians)))};
  }
  return {Round(sizes.Dots.DotsPerMmX * -out),
          Round(sizes.Dots.DotsPerMmY * (degrees * sizes.PerDegree))};
}

}  // namespace

int VernierDivisions(const TScaleMarks& marks, int reads) {
  if (reads <= 0 || marks.Division % reads != 0 || marks.Division / reads < 2) {
    return 0;
  }
  return marks.Division / reads;
}

TVernierSizes MeasureVernier(const TVernierSettings& settings) {
  // The graduations and their numbers, a strip beyond them to hold the piece by.
  TVernierSizes sizes;
  SetUpScaleSheet(sizes, settings.Pages, kDepth - 8);
  sizes.Divisions = VernierDivisions(settings.Marks, settings.Reads);
  sizes.Radius = settings.Diameter * (1.0L / 20);
  const long double circumference = IsArc(settings) ? (settings.Diameter * (1.0L / 10)) * kPi
                                                    : settings.Circumference * (1.0L / 10);
  sizes.PerDegree = circumference / 360;
  sizes.Depth = kDepth;
  // Numbers 3 mm high, as many as their room allows: every 1, 2, 5 or 10 divisions.
  sizes.NumberSize = 3;
  const long double step = (DivisionDegrees(settings.Marks) * sizes.PerDegree) *
                           (sizes.Divisions - 1) / std::max(1, sizes.Divisions);
  const int digits = sizes.Divisions >= 10 ? 2 : 1;
  const long double needed = sizes.NumberSize * (digits * kDigitWidth) + 2 * kTextGap;
  for (const int every : {1, 2, 5, 10}) {
    sizes.NumbersEvery = every;
    if (step * every >= needed && sizes.Divisions % every == 0) {
      break;
    }
  }
  sizes.NumberHeight = std::max(1, DotsY(sizes.Dots, sizes.NumberSize));
  return sizes;
}

long double VernierDegrees(const TVernierSettings& settings, const TVernierSizes& sizes, int j) {
  // n divisions over n - 1 of the main scale's.
  const int n = std::max(1, sizes.Divisions);
  return ((static_cast<long double>(j) * (n - 1)) * DivisionDegrees(settings.Marks)) / n;
}

long double MainDegrees(const TVernierSettings& settings, int k) {
  return k * DivisionDegrees(settings.Marks);
}

TVernierDrawing DrawVernier(const TVernierSettings& settings, const TVernierSizes& sizes) {
  TVernierDrawing drawing;
  const int n = sizes.Divisions;
  for (int j = 0; j <= n; ++j) {
    TScaleMark mark;
    mark.Value = j;
    const bool numbered = j % sizes.NumbersEvery == 0;
    mark.Rank = j == 0 || j == n ? TMarkRank::Ten : numbered ? TMarkRank::Five : TMarkRank::Whole;
    const long double degrees = VernierDegrees(settings, sizes, j);
    mark.Reading = At(settings, sizes, 0, degrees);
    mark.Inner = At(settings, sizes, sizes.Lengths.Of(mark.Rank), degrees);
    drawing.Marks.push_back(mark);
    if (!numbered) {
      continue;
    }
    // Beyond the graduations, upright to a reader on the main scale's side... read from
    // outside the ring as the ring's numbers are, down the page beside the tape.
    TVernierText text;
    text.Text = std::to_string(j);
    const long double middleOut = sizes.Lengths.Ten + kTextGap + sizes.NumberSize / 2;
    const TSheetDot middle = At(settings, sizes, middleOut, degrees);
    const int height = sizes.NumberHeight;
    const long double halfWidth = text.Text.size() * kDigitWidth * height / 2;
    if (IsArc(settings)) {
      const long double radians = Radians(degrees - VernierDegrees(settings, sizes, n) / 2);
      const int angleTenths = static_cast<int>(std::lround(radians * (1800 / kPi)));
      text.Angle = ((1800 - angleTenths) % 3600 + 3600) % 3600;
      const long double e = (text.Angle * kPi) / 1800;
      text.Corner = {Round(middle.X - halfWidth * cosl(e) - height / 2.0L * sinl(e)),
                     Round(middle.Y + halfWidth * sinl(e) - height / 2.0L * cosl(e))};
    } else {
      // Reading down: the cell's top faces +x, its first character at the smaller y.
      text.Angle = 2700;
      text.Corner = {middle.X + height / 2, Round(middle.Y - halfWidth)};
    }
    drawing.Texts.push_back(text);
  }
  // The cutting lines: the reading edge, the far edge and the two ends.
  const long double first = -kEnd / sizes.PerDegree;
  const long double last = VernierDegrees(settings, sizes, n) + kEnd / sizes.PerDegree;
  const int corners = IsArc(settings) ? 64 : 1;
  for (const long double out : {0.0L, static_cast<long double>(sizes.Depth)}) {
    std::vector<TSheetDot> edge;
    for (int c = 0; c <= corners; ++c) {
      edge.push_back(At(settings, sizes, out, first + ((last - first) * c) / corners));
    }
    drawing.Outline.push_back(edge);
  }
  for (const long double end : {first, last}) {
    drawing.Outline.push_back({At(settings, sizes, 0, end), At(settings, sizes, sizes.Depth, end)});
  }
  TSheetBox box{drawing.Outline[0][0].X, drawing.Outline[0][0].Y, drawing.Outline[0][0].X,
                drawing.Outline[0][0].Y};
  for (const auto& run : drawing.Outline) {
    for (const TSheetDot dot : run) {
      box.Left = std::min(box.Left, dot.X);
      box.Top = std::min(box.Top, dot.Y);
      box.Right = std::max(box.Right, dot.X);
      box.Bottom = std::max(box.Bottom, dot.Y);
    }
  }
  const int pen = sizes.Weights.Thick;
  drawing.Box = {box.Left - pen, box.Top - pen, box.Right + pen + 1, box.Bottom + pen + 1};
  return drawing;
}
