#include "RingGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ScaleSteps.h"

// Every expression is extended, one operation at a time, in the order written.

namespace {

// The band holds, from the reading circle inward: the graduations, the numbers, the letters,
// each a gap clear of what lies outside it, and a gap inside the last.
constexpr long double kTextClearance = 1;  // mm between a guide line and a text

long double Millimetres(int tenths) {
  return tenths * (1.0L / 10);
}

// The arc from one number to the next at radius r, mm.
long double ArcMm(const TRingSettings& settings, long double r) {
  if (settings.Marks.Unit == TScaleUnit::Degrees) {
    return (r * (2 * kPi)) * settings.Marks.NumbersEvery / 360;
  }
  return ((r * (2 * kPi)) * NumberSpacingDegrees(MeasureSteps(settings.Marks))) / 360;
}

}  // namespace

TRingSizes MeasureRing(const TRingSettings& settings) {
  const Real band = Millimetres(settings.Band);
  TRingSizes sizes;
  SetUpScaleSheet(sizes, settings.Pages, band);
  sizes.Radius = settings.Diameter * (1.0L / 20);
  sizes.InnerRadius = sizes.Radius - band;
  // The default size is the largest that the arc between numbers of that size holds.
  const long double numberTop = sizes.Lengths.Ten + kTextGap;
  const long double defaultInner = sizes.Radius - (numberTop + kNumberSizeRange.Start / 10.0L);
  const long double height = NumberSizeMm(settings.Marks, ArcMm(settings, defaultInner));
  sizes.NumberRadius = sizes.Radius - (numberTop + height / 2);
  // Each row of text a number's height and a gap inside the one before.
  const long double row = height + kTextGap;
  sizes.SecondRadius = sizes.NumberRadius - row;
  sizes.LabelRadius = sizes.SecondRadius - row;
  sizes.LetterRadius = settings.Double ? sizes.LabelRadius - row : sizes.NumberRadius - row;
  sizes.NumberSize = height;
  sizes.NumberHeight = std::max(1, DotsY(sizes.Dots, height));
  return sizes;
}

int PaperAngle(const TRingSettings& settings, int valueTenths) {
  const int turned =
      settings.Marks.Forward ? settings.Zero + valueTenths : settings.Zero - valueTenths;
  return (turned % 3600 + 3600) % 3600;
}

long double PaperRadians(int angleTenths) {
  return (angleTenths * kPi) * (1.0L / 1800);
}

TSheetDot RingDot(const TRingSizes& sizes, long double radius, long double radians) {
  // Clockwise from the top with y downward: x grows with the sine, y falls with the cosine.
  return {Round(sizes.Dots.DotsPerMmX * (radius * sinl(radians))),
          Round(sizes.Dots.DotsPerMmY * (radius * -cosl(radians)))};
}

TScaleFit RingFit(const TRingSettings& settings) {
  const TRingSizes sizes = MeasureRing(settings);
  TScaleFit fit;
  fit.Depth = sizes.Radius - sizes.InnerRadius;
  fit.Number = sizes.NumberSize;
  // The rows of text under the graduations, a gap between them; the last may meet the inner
  // edge, which a number's cell keeps clear of its digits.
  const int rows = 1 + (settings.Double ? 2 : 0) + (settings.Letters ? 1 : 0);
  const long double top = sizes.Lengths.Ten + kTextGap;
  const long double below = kTextGap + (fit.Number * rows + kTextGap * (rows - 1));
  fit.NeededDepth = sizes.Lengths.Ten + below;
  fit.SmallestDepth = SmallestDepth(below);
  fit.DepthNumber = ((fit.Depth - top) - kTextGap * (rows - 1)) / rows;
  // The widest number and a gap either side within the arc from one number to the next, on
  // the numbers' inner edge, where the arc is shortest.
  const long double inner = sizes.NumberRadius - fit.Number / 2;
  fit.SpacedNumber = (ArcMm(settings, inner) - 2 * kTextGap) / kWidestNumber;
  if (settings.Double) {
    // The two names either side of the 0, half their widths and a gap within the arc from one
    // number to the next on the names' inner edge.
    const TRowNames names = RingRowNames(settings);
    const std::size_t letters = std::strlen(names.First) + std::strlen(names.Second);
    const long double namesInner = sizes.LabelRadius - fit.Number / 2;
    fit.SpacedNumber = std::min(fit.SpacedNumber, (ArcMm(settings, namesInner) - kTextGap) /
                                                      (letters * (kLetterWidth / 2)));
  }
  fit.FittingEvery = FittingEvery(settings.Marks, MeasureSteps(settings.Marks), fit.Number,
                                  (inner * (2 * kPi)) / 360);
  return fit;
}

long long RingUnitsAngle(const TRingSettings& settings, const TScaleSteps& steps, int units) {
  const long long zero = static_cast<long long>(settings.Zero) * steps.Fineness;
  const long long turned = settings.Marks.Forward ? zero + units : zero - units;
  return (turned % steps.Turn() + steps.Turn()) % steps.Turn();
}

std::vector<TScaleMark> RingMarks(const TRingSettings& settings, const TRingSizes& sizes) {
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  // Once round the circle, along the radius.
  return ScaleGraduations(settings.Marks, steps, sizes.Lengths, 0, (steps.Around - 1) * steps.Step,
                          [&](int units, long double length) {
                            const long double radians =
                                UnitsRadians(steps, RingUnitsAngle(settings, steps, units));
                            return std::pair{RingDot(sizes, sizes.Radius, radians),
                                             RingDot(sizes, sizes.Radius - length, radians)};
                          });
}

std::vector<TRingGuide> RingGuides(const TRingSettings& settings, const TRingSizes& sizes) {
  // Broken where a number or a letter stands, so that it stays clear to read.
  const long double clear = sizes.NumberHeight / sizes.Dots.DotsPerMmY / 2 + kTextClearance;
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  std::vector<TRingGuide> guides;
  for (int value = 0; value < 3600; value += 900) {
    const bool numbered = NumberedUnits(steps, value * steps.Fineness);
    const long double radians = PaperRadians(PaperAngle(settings, value));
    const TSheetDot outer = RingDot(sizes, sizes.Radius, radians);
    const TSheetDot inner = RingDot(sizes, sizes.InnerRadius, radians);
    if (!numbered && !settings.Letters) {
      guides.push_back({outer, inner});
      continue;
    }
    const long double from = numbered ? sizes.NumberRadius : sizes.LetterRadius;
    const long double last = settings.Double ? sizes.SecondRadius : sizes.NumberRadius;
    const long double to = settings.Letters ? static_cast<long double>(sizes.LetterRadius) : last;
    guides.push_back({outer, RingDot(sizes, from + clear, radians)});
    // On a band just deep enough for its texts, nothing is left of the inner piece.
    if (to - clear > sizes.InnerRadius) {
      guides.push_back({RingDot(sizes, to - clear, radians), inner});
    }
  }
  return guides;
}

std::string RingNumber(const TRingSettings& settings, int value) {
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  const int units = ValueUnits(settings.Marks, steps, value);
  if (settings.Marks.Unit != TScaleUnit::Degrees) {
    return UnitsNumber(settings.Marks, steps, units);
  }
  const int degrees = (value / 10 % 360 + 360) % 360;
  if (settings.Declination) {
    // Each quadrant from the equator, 0, to a pole, 90, and back.
    const int quadrant = degrees % 180;
    return std::to_string(quadrant <= 90 ? quadrant : 180 - quadrant);
  }
  if (settings.Numbering180 && degrees > 180) {
    return std::to_string(360 - degrees);
  }
  return std::to_string(degrees);
}

namespace {

// A text centred on its middle, turned so that its top points at the centre.
TRingText CentredText(const TRingSizes& sizes, const std::string& text, long double radius,
                      long double radians, long double widthShare) {
  TRingText placed;
  placed.Text = text;
  // Up toward the centre: the escapement is half a turn less the angle from the top, to the
  // tenth of a degree the texts turn by.
  const int angleTenths = static_cast<int>(std::lround(radians * (1800 / kPi)));
  placed.Angle = ((1800 - angleTenths) % 3600 + 3600) % 3600;
  placed.Height = sizes.NumberHeight;
  const long double middleX = sizes.Dots.DotsPerMmX * (radius * sinl(radians));
  const long double middleY = sizes.Dots.DotsPerMmY * (radius * -cosl(radians));
  placed.Middle = {Round(middleX), Round(middleY)};
  const long double escapement = PaperRadians(placed.Angle);
  const long double halfWidth = text.size() * widthShare * placed.Height / 2;
  const long double halfHeight = placed.Height / 2.0L;
  // The reading direction is (cos e, -sin e) on the page, the text's up (-sin e, -cos e).
  const long double cosE = cosl(escapement);
  const long double sinE = sinl(escapement);
  placed.Corner = {Round(middleX - halfWidth * cosE - halfHeight * sinE),
                   Round(middleY + halfWidth * sinE - halfHeight * cosE)};
  return placed;
}

constexpr const char* kLetters[] = {"N", "E", "S", "W"};

}  // namespace

std::vector<TRingText> RingTexts(const TRingSettings& settings, const TRingSizes& sizes) {
  const TScaleSteps steps = MeasureSteps(settings.Marks);
  std::vector<TRingText> texts;
  for (int units = 0; units < steps.Turn(); units += steps.NumberStep()) {
    const long double radians = UnitsRadians(steps, RingUnitsAngle(settings, steps, units));
    texts.push_back(CentredText(sizes,
                                RingNumber(settings, UnitsValue(settings.Marks, steps, units)),
                                sizes.NumberRadius, radians, kDigitWidth));
  }
  if (settings.Double) {
    // The other way round from the same 0: the value there counted backward.
    for (int units = 0; units < steps.Turn(); units += steps.NumberStep()) {
      const long double radians = UnitsRadians(steps, RingUnitsAngle(settings, steps, units));
      const int back = (steps.Turn() - units) % steps.Turn();
      texts.push_back(CentredText(sizes,
                                  RingNumber(settings, UnitsValue(settings.Marks, steps, back)),
                                  sizes.SecondRadius, radians, kDigitWidth));
    }
    // Each name half way from its row's 0 to the number after it, the way the row runs, so
    // that the two stand apart either side of the 0.
    const TRowNames names = RingRowNames(settings);
    const int half = steps.NumberStep() / 2;
    const int sides[] = {half, steps.Turn() - half};
    const char* words[] = {names.First, names.Second};
    for (int row = 0; row < 2; ++row) {
      const long double radians = UnitsRadians(steps, RingUnitsAngle(settings, steps, sides[row]));
      texts.push_back(CentredText(sizes, words[row], sizes.LabelRadius, radians, kLetterWidth));
    }
  }
  if (settings.Letters) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      texts.push_back(CentredText(sizes, kLetters[quarter], sizes.LetterRadius,
                                  PaperRadians(PaperAngle(settings, quarter * 900)), kLetterWidth));
    }
  }
  return texts;
}

TRowNames RingRowNames(const TRingSettings& settings) {
  if (settings.Marks.Unit == TScaleUnit::Hours) {
    return {"RA", "HA"};
  }
  if (settings.Declination) {
    return {"N", "S"};
  }
  return settings.Marks.Forward ? TRowNames{"CW", "CCW"} : TRowNames{"CCW", "CW"};
}

std::vector<TSheetDot> CircleDots(const TRingSizes& sizes, long double radius) {
  const long double dots =
      radius * std::max<long double>(sizes.Dots.DotsPerMmX, sizes.Dots.DotsPerMmY);
  // A chord of angle a strays radius * (1 - cos(a / 2)) from the circle.
  const long double most = 2 * acosl(std::max(0.0L, 1 - 0.5L / std::max(dots, 1.0L)));
  int corners = static_cast<int>(std::ceil(2 * kPi / most));
  corners = std::max(64, (corners + 7) / 8 * 8);
  std::vector<TSheetDot> circle;
  circle.reserve(static_cast<std::size_t>(corners) + 1);
  for (int k = 0; k < corners; ++k) {
    circle.push_back(RingDot(sizes, radius, (k * (2 * kPi)) / corners));
  }
  circle.push_back(circle.front());
  return circle;
}

TSheetBox RingBox(const TRingSizes& sizes) {
  const int x = DotsX(sizes.Dots, sizes.Radius) + sizes.Weights.Thick;
  const int y = DotsY(sizes.Dots, sizes.Radius) + sizes.Weights.Thick;
  return {-x, -y, x + 1, y + 1};
}

bool BandTouches(const TRingSizes& sizes, const TSheetBox& box) {
  // In millimetres from the centre: the box's nearest and farthest points.
  const long double left = box.Left / sizes.Dots.DotsPerMmX;
  const long double right = box.Right / sizes.Dots.DotsPerMmX;
  const long double top = box.Top / sizes.Dots.DotsPerMmY;
  const long double bottom = box.Bottom / sizes.Dots.DotsPerMmY;
  const long double nearX = left > 0 ? left : (right < 0 ? -right : 0);
  const long double nearY = top > 0 ? top : (bottom < 0 ? -bottom : 0);
  const long double farX = std::max(std::fabs(left), std::fabs(right));
  const long double farY = std::max(std::fabs(top), std::fabs(bottom));
  const long double nearest = std::hypot(nearX, nearY);
  const long double farthest = std::hypot(farX, farY);
  return nearest <= sizes.Radius && farthest >= sizes.InnerRadius;
}
