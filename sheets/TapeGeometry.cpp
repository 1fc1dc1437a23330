#include "TapeGeometry.h"

#include <algorithm>

// Every expression is extended, one operation at a time, in the order written.

namespace {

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
                                     : settings.To + 360 - settings.From;
}

long double TapeLength(const TTapeSettings& settings) {
  return (TapeCircumference(settings) * TapeSpan(settings)) * (1.0L / 360);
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
      NumberSizeMm(settings.Marks, sizes.Circumference * settings.Marks.NumbersEvery / 360);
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
  const long double spacing = sizes.Circumference * settings.Marks.NumbersEvery / 360;
  fit.Number = NumberSizeMm(settings.Marks, spacing);
  const long double top = sizes.Lengths.Ten + kTextGap;
  fit.NeededDepth = top + fit.Number;
  fit.SmallestDepth = SmallestDepth(kTextGap + fit.Number);
  fit.DepthNumber = fit.Depth - top;
  // The widest number and a gap either side from one number to the next along the tape.
  fit.SpacedNumber = (spacing - 2 * kTextGap) / kWidestNumber;
  fit.FittingEvery =
      FittingNumbersEvery(settings.Marks, fit.Number, sizes.Circumference * (1.0L / 360));
  return fit;
}

int TapeLastValue(const TTapeSettings& settings) {
  return (settings.From + TapeSpan(settings)) * 10;
}

int TapeMarkY(const TTapeSettings& settings, const TTapeSizes& sizes, int valueTenths) {
  // A degree of the tape is a degree of its circle: a 360th of the circumference.
  const int k = settings.Marks.Forward ? valueTenths - settings.From * 10
                                       : TapeLastValue(settings) - valueTenths;
  return DotsY(sizes.Dots, (k * sizes.Circumference) / 3600);
}

std::vector<TScaleMark> TapeMarks(const TTapeSettings& settings, const TTapeSizes& sizes) {
  std::vector<TScaleMark> marks;
  for (int value = settings.From * 10; value <= TapeLastValue(settings);
       value += settings.Marks.Division) {
    TScaleMark mark;
    mark.Value = value;
    mark.Rank = MarkRank(value);
    const long double length = sizes.Lengths.Of(mark.Rank);
    const int y = TapeMarkY(settings, sizes, value);
    mark.Reading = {0, y};
    mark.Inner = {DotsX(sizes.Dots, length), y};
    marks.push_back(mark);
  }
  return marks;
}

std::vector<TTapeText> TapeNumbers(const TTapeSettings& settings, const TTapeSizes& sizes) {
  std::vector<TTapeText> texts;
  const int every = settings.Marks.NumbersEvery * 10;
  // Numbered where the value is a multiple of the spacing, as on the ring.
  int first = settings.From * 10 / every * every;
  if (first < settings.From * 10) {
    first += every;
  }
  for (int value = first; value <= TapeLastValue(settings); value += every) {
    TTapeText text;
    text.Text = MarkNumber(value);
    const int y = TapeMarkY(settings, sizes, value);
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
