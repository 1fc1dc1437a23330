#include "TapeGeometry.h"

#include <algorithm>

#include "ScaleSteps.h"

// Every expression is extended, one operation at a time, in the order written.

namespace {

// The room from one number to the next along the tape, mm.
long double NumberSpacing(const TTapeSettings& settings, long double circumference) {
  if (settings.Marks.Unit == TScaleUnit::Degrees) {
    return circumference * settings.Marks.NumbersEvery / 360;
  }
  return (circumference * NumberSpacingDegrees(MeasureSteps(settings.Marks))) / 360;
}

// Beside the tape: the join marks on its left, the piece's name on its right.
constexpr long double kLeftSide = 8;    // mm
constexpr long double kRightSide = 14;  // mm

}  // namespace

long double TapeCircumference(const TTapeSettings& settings) {
  if (settings.Circumference > 0) {
    return settings.Circumference * (1.0L / 10);
  }
  return kPi * (settings.Diameter * (1.0L / 10));
}

int TapeSpan(const TTapeSettings& settings) {
  // Past 360 the range goes on round the circle: 350 to 10 is the 20 degrees across 0.
  return settings.To > settings.From ? settings.To - settings.From
                                     : settings.To + RangeAround(settings.Marks) - settings.From;
}

long double TapeLength(const TTapeSettings& settings) {
  if (settings.Marks.Unit == TScaleUnit::Degrees) {
    return (TapeCircumference(settings) * TapeSpan(settings)) * (1.0L / 360);
  }
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  return (TapeCircumference(settings) * (TapeSpan(settings) * RangeUnits(settings.Marks, steps))) /
         steps.Turn();
}

TTapeSizes MeasureTape(const TTapeSettings& settings) {
  TTapeSizes sizes;
  sizes.Dots = MeasurePageDots(settings.Pages);
  sizes.Weights = MeasureLineWeights(settings.Pages.DotsPerInchHor);
  sizes.Circumference = TapeCircumference(settings);
  sizes.Length = TapeLength(settings);
  sizes.Width = settings.Width * (1.0L / 10);
  sizes.Lengths = MeasureMarkLengths(sizes.Width);
  // The numbers below the graduations, a gap from the longest.
  const long double height =
      NumberSizeMm(settings.Marks, NumberSpacing(settings, sizes.Circumference));
  sizes.NumberX = (sizes.Lengths.Ten + kTextGap) + height / 2;
  sizes.NumberHeight = std::max(1, DotsX(sizes.Dots, height));
  sizes.LengthDots = DotsY(sizes.Dots, sizes.Length);
  sizes.WidthDots = DotsX(sizes.Dots, sizes.Width);
  return sizes;
}

TScaleFit TapeFit(const TTapeSettings& settings) {
  const TTapeSizes sizes = MeasureTape(settings);
  TScaleFit fit;
  fit.Depth = sizes.Width;
  const long double spacing = NumberSpacing(settings, sizes.Circumference);
  fit.Number = NumberSizeMm(settings.Marks, spacing);
  const long double top = sizes.Lengths.Ten + kTextGap;
  fit.NeededDepth = top + fit.Number;
  fit.SmallestDepth = SmallestDepth(kTextGap + fit.Number);
  fit.DepthNumber = fit.Depth - top;
  // The widest number and a gap either side from one number to the next along the tape.
  fit.SpacedNumber = (spacing - 2 * kTextGap) / kWidestNumber;
  fit.FittingEvery = FittingEvery(settings.Marks, MeasureSteps(settings.Marks), fit.Number,
                                  sizes.Circumference * (1.0L / 360));
  return fit;
}

int TapeFirstUnits(const TTapeSettings& settings) {
  return settings.From * RangeUnits(settings.Marks, MeasureSteps(settings.Marks));
}

int TapeLastUnits(const TTapeSettings& settings) {
  return (settings.From + TapeSpan(settings)) *
         RangeUnits(settings.Marks, MeasureSteps(settings.Marks));
}

int TapeMarkY(const TTapeSettings& settings, const TTapeSizes& sizes, int units) {
  // A degree of the tape is a degree of its circle: a 360th of the circumference.
  const int k =
      settings.Marks.Forward ? units - TapeFirstUnits(settings) : TapeLastUnits(settings) - units;
  return DotsY(sizes.Dots, (k * sizes.Circumference) / MeasureSteps(settings.Marks).Turn());
}

std::vector<TScaleMark> TapeMarks(const TTapeSettings& settings, const TTapeSizes& sizes) {
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  std::vector<TScaleMark> marks;
  for (int units = TapeFirstUnits(settings); units <= TapeLastUnits(settings);
       units += steps.Step) {
    TScaleMark mark;
    mark.Value = UnitsValue(settings.Marks, steps, units);
    mark.Rank = UnitsRank(settings.Marks, steps, units);
    const long double length = sizes.Lengths.Of(mark.Rank);
    const int y = TapeMarkY(settings, sizes, units);
    mark.Reading = {0, y};
    mark.Inner = {DotsX(sizes.Dots, length), y};
    marks.push_back(mark);
  }
  return marks;
}

std::vector<TTapeText> TapeNumbers(const TTapeSettings& settings, const TTapeSizes& sizes) {
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  std::vector<TTapeText> texts;
  const int every = steps.NumberStep();
  // Numbered where the value is a multiple of the spacing, as on the ring.
  const int from = TapeFirstUnits(settings);
  int first = from / every * every;
  if (first < from) {
    first += every;
  }
  for (int units = first; units <= TapeLastUnits(settings); units += every) {
    TTapeText text;
    text.Text = UnitsNumber(settings.Marks, steps, units);
    const int y = TapeMarkY(settings, sizes, units);
    const int half = Round(text.Text.size() * kDigitWidth * sizes.NumberHeight / 2);
    // Beside its mark, but at the tape's ends moved onto the tape, which is cut there.
    const int top = std::clamp(y - half, 0, std::max(0, sizes.LengthDots - 2 * half));
    // Reading down: the cell's top faces +x, its first character at the smaller y.
    text.Corner = {DotsX(sizes.Dots, sizes.NumberX) + sizes.NumberHeight / 2, top};
    text.Top = top;
    text.Bottom = top + 2 * half;
    texts.push_back(text);
  }
  return texts;
}

TTapePieces CutTape(const TTapeSizes& sizes) {
  const TPageDots& dots = sizes.Dots;
  TTapePieces pieces;
  pieces.Length = dots.Height - 2 * dots.MarginY;
  pieces.Step = pieces.Length - dots.OverlapY;
  const int total = sizes.LengthDots + 1;
  pieces.Count =
      total <= pieces.Length ? 1 : (total - pieces.Length + pieces.Step - 1) / pieces.Step + 1;
  pieces.Inset = DotsX(dots, kLeftSide);
  pieces.Column = pieces.Inset + sizes.WidthDots + DotsX(dots, kRightSide);
  pieces.PerPage = std::max(1, (dots.Width - 2 * dots.MarginX) / pieces.Column);
  return pieces;
}

TSheetBox PieceBox(const TTapeSizes& sizes, const TTapePieces& pieces, int k) {
  const int top = k * pieces.Step;
  return {-pieces.Inset, top, pieces.Column - pieces.Inset,
          std::min(top + pieces.Length, sizes.LengthDots + 1)};
}

TSheetDot PiecePlace(const TTapeSizes& sizes, const TTapePieces& pieces, int k) {
  const int column = k % pieces.PerPage;
  return {-(sizes.Dots.MarginX + column * pieces.Column + pieces.Inset),
          k * pieces.Step - sizes.Dots.MarginY};
}

int JoinY(const TTapeSizes& sizes, const TTapePieces& pieces, int k) {
  return (k + 1) * pieces.Step + sizes.Dots.OverlapY / 2;
}

bool TapePagesFit(const TTapeSettings& settings) {
  const TTapeSizes sizes = MeasureTape(settings);
  const TTapePieces pieces = CutTape(sizes);
  return pieces.Column <= sizes.Dots.Width - 2 * sizes.Dots.MarginX &&
         pieces.Length > 2 * sizes.Dots.OverlapY;
}
