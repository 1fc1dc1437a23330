/*
 * Lays out a line of UTF-8 text as outlines in dots. ShapeText decodes the characters, asks the
 * face for each one's glyph, contours and advance, and moves a pen along the baseline in font
 * units. AddContour turns a contour's quadratic curves into straight edges, and its points pass
 * through Frame, which scales, flips and turns them before TOutline rounds them. The cell's
 * corners go through the same Frame, so the background turns with the glyphs.
 */
#include "TextShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// sin and cos of x, |x| <= pi/4, by their series, to long double's precision.
void SeriesSinCos(long double x, long double& sine, long double& cosine) {
  // Each term comes from the one before, so no power or factorial is formed: for the sine, n = 1
  // gives -x^3 / 6 and n = 2 multiplies that by -x^2 / 20.
  const long double square = x * x;
  long double term = x;
  sine = x;
  for (int n = 1; n < 12; ++n) {
    term = -term * square / ((2 * n) * (2 * n + 1));
    sine += term;
  }
  term = 1;
  cosine = 1;
  for (int n = 1; n < 12; ++n) {
    term = -term * square / ((2 * n - 1) * (2 * n));
    cosine += term;
  }
}

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// A broken sequence becomes U+FFFD and decoding goes on. The bytes C3 A9 give 0x03 << 6 | 0x29 =
// 0xE9.
std::vector<char32_t> Characters(const std::string& text) {
  std::vector<char32_t> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t character = lead;
    if (lead >= 0xf0 && lead < 0xf8) {
      extra = 3;
      character = lead & 0x07;
    } else if (lead >= 0xe0) {
      extra = 2;
      character = lead & 0x0f;
    } else if (lead >= 0xc0) {
      extra = 1;
      character = lead & 0x1f;
    } else if (lead >= 0x80) {
      extra = -1;
    }
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
      if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
        // The offending byte is not consumed, so it is decoded next as a lead of its own.
        extra = -1;
        break;
      }
      character = character << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
    }
    characters.push_back(extra < 0 ? U'\uFFFD' : character);
  }
  return characters;
}

struct PagePoint {
  double X, Y;
};

// A quadratic piece in as many straight pieces as keep it within 1/32 of a dot of the curve.
void AddCurve(TOutline& outline, PagePoint from, PagePoint control, PagePoint to) {
  const double bendX = from.X - 2 * control.X + to.X;
  const double bendY = from.Y - 2 * control.Y + to.Y;
  const double bend = std::sqrt(bendX * bendX + bendY * bendY);
  // Equal steps in t stray at most bend / (4 pieces^2) from the curve: a bend of 2 dots takes 4
  // pieces and strays 2 / 64 = 1/32. The cap of 64 is reached at a bend of 512.
  const int pieces = std::max(1, std::min(64, static_cast<int>(std::ceil(std::sqrt(8 * bend)))));
  for (int k = 1; k <= pieces; ++k) {
    const double t = static_cast<double>(k) / pieces;
    const double s = 1 - t;
    outline.LineTo(s * s * from.X + 2 * s * t * control.X + t * t * to.X,
                   s * s * from.Y + 2 * s * t * control.Y + t * t * to.Y);
  }
}

struct Frame {
  double unitsToDots;
  double ascent;  // dots
  TTurn turn;
  // The page point of (u, v) dots in the text's frame.
  PagePoint Page(double u, double v) const {
    // With y downwards, Cos 0 and Sin 1 take (1, 0) to (0, -1), up the page.
    return {u * turn.Cos + v * turn.Sin, v * turn.Cos - u * turn.Sin};
  }
  PagePoint Glyph(double penUnits, const TGlyphPoint& point) const {
    // Font y runs upwards from the baseline, which lies at v = ascent.
    return Page((penUnits + point.X) * unitsToDots, ascent - point.Y * unitsToDots);
  }
};

void AddContour(TOutline& outline, const Frame& frame, double pen, const TGlyphContour& contour) {
  const std::size_t count = contour.size();
  if (count < 2) {
    return;
  }
  // Start on a point of the curve: an on-curve point, or the midpoint of two controls.
  std::size_t first = 0;
  while (first < count && !contour[first].OnCurve) {
    ++first;
  }
  const auto at = [&](std::size_t i) { return frame.Glyph(pen, contour[i % count]); };
  const auto middle = [](PagePoint a, PagePoint b) {
    return PagePoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  };
  PagePoint start{};
  std::size_t begin = 0;
  // With controls alone, the walk runs from point 1 round to point 0, whose curve back to the
  // start is added after the loop.
  if (first == count) {
    start = middle(at(0), at(1));
    begin = 1;
  } else {
    start = at(first);
    begin = first + 1;
  }
  outline.MoveTo(start.X, start.Y);
  PagePoint current = start;
  bool pending = false;
  PagePoint control{};
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t i = begin + n;
    // The last step lands on the starting point itself, which uses up a pending control.
    const bool backAtStart = n + 1 == count && first != count;
    const TGlyphPoint& point = contour[i % count];
    const PagePoint here = backAtStart ? start : at(i);
    if (point.OnCurve || backAtStart) {
      if (pending) {
        AddCurve(outline, current, control, here);
      } else {
        outline.LineTo(here.X, here.Y);
      }
      current = here;
      pending = false;
    } else if (pending) {
      // Two controls in a row imply a point of the curve halfway between them.
      const PagePoint between = middle(control, here);
      AddCurve(outline, current, control, between);
      current = between;
      control = here;
    } else {
      control = here;
      pending = true;
    }
  }
  if (pending) {
    AddCurve(outline, current, control, start);
  }
  outline.Close();
}

}  // namespace

TTurn TurnOfTenths(int tenths) {
  // The second remainder brings negative turns into 0..3599: -900 becomes 2700.
  const int turn = (tenths % 3600 + 3600) % 3600;
  const int quarter = turn / 900;
  int rest = turn % 900;
  long double sine = 0;
  long double cosine = 1;
  if (rest != 0) {
    // Past 45 degrees the complement is worked and the results swapped, which keeps the series
    // within pi/4: 600 uses 300.
    const bool past = rest > 450;
    if (past) {
      rest = 900 - rest;
    }
    SeriesSinCos(rest * (kPi / 1800), sine, cosine);
    if (past) {
      std::swap(sine, cosine);
    }
  }
  const double c = static_cast<double>(cosine);
  const double s = static_cast<double>(sine);
  switch (quarter) {
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    case 3:
      return {s, -c};
    default:
      return {c, s};
  }
}

TTextShape ShapeText(const TTrueTypeFace& face, double unitsToDots, TTurn turn,
                     const std::string& text) {
  TTextShape shape;
  const Frame frame{unitsToDots, face.Ascent() * unitsToDots, turn};
  // Kept in whole units, so that rounding does not build up from glyph to glyph.
  long pen = 0;  // font units along the baseline
  for (const char32_t character : Characters(text)) {
    const unsigned glyph = face.Glyph(character);
    for (const TGlyphContour& contour : face.Contours(glyph)) {
      AddContour(shape.Glyphs, frame, static_cast<double>(pen), contour);
    }
    pen += face.Advance(glyph);
  }
  const double width = static_cast<double>(pen) * unitsToDots;
  const double height = (face.Ascent() + face.Descent()) * unitsToDots;
  const PagePoint corners[] = {frame.Page(0, 0), frame.Page(width, 0), frame.Page(width, height),
                               frame.Page(0, height)};
  shape.Cell.MoveTo(corners[0].X, corners[0].Y);
  for (int i = 1; i < 4; ++i) {
    shape.Cell.LineTo(corners[i].X, corners[i].Y);
  }
  shape.Cell.Close();
  return shape;
}
