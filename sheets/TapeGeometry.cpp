#include "TapeGeometry.h"

#include <algorithm>
#include <cstring>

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
  const long double width = settings.Width * (1.0L / 10);
  TTapeSizes sizes;
  SetUpScaleSheet(sizes, settings.Pages, width);
  sizes.Circumference = TapeCircumference(settings);
  sizes.Length = TapeLength(settings);
  sizes.Width = width;
  // The numbers below the graduations, a gap from the longest.
  const long double height =
      NumberSizeMm(settings.Marks, NumberSpacing(settings, sizes.Circumference));
  sizes.NumberX = (sizes.Lengths.Ten + kTextGap) + height / 2;
  // Each row of text a number's height and a gap beyond the one before.
  const long double row = height + kTextGap;
  sizes.SecondX = sizes.NumberX + row;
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
  if (!settings.Double) {
    fit.NeededDepth = top + fit.Number;
    fit.SmallestDepth = SmallestDepth(kTextGap + fit.Number);
    fit.DepthNumber = fit.Depth - top;
  } else {
    // The two rows of numbers, each holding its name, a gap between them.
    const int rows = 2;
    const long double texts = fit.Number * rows + kTextGap * (rows - 1);
    fit.NeededDepth = top + texts;
    fit.SmallestDepth = SmallestDepth(kTextGap + texts);
    fit.DepthNumber = ((fit.Depth - top) - kTextGap * (rows - 1)) / rows;
  }
  // The widest number and a gap either side from one number to the next along the tape.
  fit.SpacedNumber = (spacing - 2 * kTextGap) / kWidestNumber;
  if (settings.Double) {
    // The two names either side of a 0, half their widths and a gap within the room from one
    // number to the next, as on the ring.
    const TRowNames names = TapeRowNames(settings);
    const std::size_t letters = std::strlen(names.First) + std::strlen(names.Second);
    fit.SpacedNumber =
        std::min(fit.SpacedNumber, (spacing - kTextGap) / (letters * (kLetterWidth / 2)));
  }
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
  // Across the tape from its reading edge.
  return ScaleGraduations(
      settings.Marks, MeasureSteps(settings.Marks), sizes.Lengths, TapeFirstUnits(settings),
      TapeLastUnits(settings), [&](int units, long double length) {
        const int y = TapeMarkY(settings, sizes, units);
        return std::pair{TSheetDot{0, y}, TSheetDot{DotsX(sizes.Dots, length), y}};
      });
}

namespace {

// A text reading down the tape, its middle across at x (mm) and along at y, moved onto the
// tape at its ends, which are cut there.
TTapeText TapeText(const TTapeSizes& sizes, const std::string& words, long double x, int y,
                   long double widthShare) {
  TTapeText text;
  text.Text = words;
  const int half = Round(text.Text.size() * widthShare * sizes.NumberHeight / 2);
  const int top = std::clamp(y - half, 0, std::max(0, sizes.LengthDots - 2 * half));
  // Reading down: the cell's top faces +x, its first character at the smaller y.
  text.Corner = {DotsX(sizes.Dots, x) + sizes.NumberHeight / 2, top};
  text.Top = top;
  text.Bottom = top + 2 * half;
  return text;
}

}  // namespace

std::vector<TTapeText> TapeNumbers(const TTapeSettings& settings, const TTapeSizes& sizes) {
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  std::vector<TTapeText> texts;
  const int every = steps.NumberStep();
  // Numbered where the value is a multiple of the spacing, as on the ring.
  const int from = TapeFirstUnits(settings);
  const int last = TapeLastUnits(settings);
  int first = from / every * every;
  if (first < from) {
    first += every;
  }
  for (int units = first; units <= last; units += every) {
    // Beside its mark.
    texts.push_back(TapeText(sizes, UnitsNumber(settings.Marks, steps, units), sizes.NumberX,
                             TapeMarkY(settings, sizes, units), kDigitWidth));
  }
  if (!settings.Double) {
    return texts;
  }
  // The other way from the same 0: the value there counted backward.
  for (int units = first; units <= last; units += every) {
    texts.push_back(TapeText(sizes, UnitsNumber(settings.Marks, steps, -units), sizes.SecondX,
                             TapeMarkY(settings, sizes, units), kDigitWidth));
  }
  // Each name in its own row, half way from the row's 0 to the number after it, the way the
  // row runs: the first after the first 0 on the tape, the second before the last, so that on
  // a whole turn both stand on it. A tape that holds no such 0 names its rows beside its first
  // and its last number.
  const int turn = steps.Turn();
  const int half = every / 2;
  int firstZero = from / turn * turn;
  while (firstZero < from) {
    firstZero += turn;
  }
  int lastZero = last / turn * turn;
  while (lastZero > last) {
    lastZero -= turn;
  }
  const int lastNumber = first + (last - first) / every * every;
  const int sides[] = {firstZero + half <= last ? firstZero + half : first + half,
                       lastZero - half >= from ? lastZero - half : lastNumber - half};
  const TRowNames names = TapeRowNames(settings);
  const char* words[] = {names.First, names.Second};
  const Real across[] = {sizes.NumberX, sizes.SecondX};
  for (int row = 0; row < 2; ++row) {
    texts.push_back(TapeText(sizes, words[row], across[row], TapeMarkY(settings, sizes, sides[row]),
                             kLetterWidth));
  }
  return texts;
}

TRowNames TapeRowNames(const TTapeSettings& settings) {
  if (settings.Marks.Unit == TScaleUnit::Hours) {
    return {"RA", "HA"};
  }
  return settings.Marks.Forward ? TRowNames{"DOWN", "UP"} : TRowNames{"UP", "DOWN"};
}

TTapePieces CutTape(const TTapeSizes& sizes) {
  const TPageDots& dots = sizes.Dots;
  TTapePieces pieces;
  pieces.Length = dots.Height - 2 * dots.MarginY;
  pieces.Step = pieces.Length - dots.OverlapY;
  // The last mark lies on dot LengthDots itself, so the tape covers one dot more than its length.
  const int total = sizes.LengthDots + 1;
  // Rounds up the steps needed after the first piece. With pieces of 1000, a step of 900 and 2900
  // dots in all, three more are needed, four together.
  pieces.Count =
      total <= pieces.Length ? 1 : (total - pieces.Length + pieces.Step - 1) / pieces.Step + 1;
  pieces.Inset = DotsX(dots, kLeftSide);
  pieces.Column = pieces.Inset + sizes.WidthDots + DotsX(dots, kRightSide);
  // At least one column, since PiecePlace divides by this number; TapePagesFit tells whether that
  // column really fits.
  pieces.PerPage = std::max(1, (dots.Width - 2 * dots.MarginX) / pieces.Column);
  return pieces;
}

// Neighbouring boxes share the overlap, and the last one stops at the tape's end.
TSheetBox PieceBox(const TTapeSizes& sizes, const TTapePieces& pieces, int k) {
  const int top = k * pieces.Step;
  return {-pieces.Inset, top, pieces.Column - pieces.Inset,
          std::min(top + pieces.Length, sizes.LengthDots + 1)};
}

TSheetDot PiecePlace(const TTapeSizes& sizes, const TTapePieces& pieces, int k) {
  const int column = k % pieces.PerPage;
  // The sheet dot that falls on the page's corner: taking it away puts the piece's top at the
  // upper margin and its reading edge one inset into its column.
  return {-(sizes.Dots.MarginX + column * pieces.Column + pieces.Inset),
          k * pieces.Step - sizes.Dots.MarginY};
}

int JoinY(const TTapeSizes& sizes, const TTapePieces& pieces, int k) {
  // The middle of the strip shared by pieces k and k + 1: with a step of 900 and an overlap of
  // 100, the first join is at 950.
  return (k + 1) * pieces.Step + sizes.Dots.OverlapY / 2;
}

bool TapePagesFit(const TTapeSettings& settings) {
  const TTapeSizes sizes = MeasureTape(settings);
  const TTapePieces pieces = CutTape(sizes);
  // More than two overlaps of length keep the shared strips at a piece's top and bottom apart.
  return pieces.Column <= sizes.Dots.Width - 2 * sizes.Dots.MarginX &&
         pieces.Length > 2 * sizes.Dots.OverlapY;
}
