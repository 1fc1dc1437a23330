/*
 * Builds a ring or a tape scale as one SVG string in millimetres. WholeDrawing loads the stroke
 * font if one is named, then hands over to WholeRing or WholeTape. Both swap the sheet resolution
 * for the micrometre grid, let the shared geometry functions measure and place the marks, and pass
 * the resulting dots to a TWholeSvg, which appends them to one stream. Finish, called last, closes
 * the document and returns it.
 */
#include "WholeDrawing.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "DecimalText.h"
#include "PrinterError.h"
#include "RingGeometry.h"
#include "StrokeFont.h"
#include "TapeGeometry.h"

namespace {

// The geometry is worked out on a grid of a thousand dots a millimetre (25 400 dots per inch,
// in tenths), then written in millimetres: every length true to a micrometre.
constexpr int kMicrometreGrid = 254000;
constexpr long double kMicrometres = 1000;
// A text face's capitals stand about this share of its cell height.
constexpr long double kCapShare = 0.64L;
constexpr long double kMarginMm = 5;

std::string Mm(long double micrometres) {
  return TrimmedDecimal(micrometres / kMicrometres, 3);
}

// Shapes inherit fill and stroke from the group around them, so they are added between an Open and
// its Close, and Finish comes once after the last Close. The font is borrowed and must outlive the
// object; null means numbers are written as text.
class TWholeSvg {
 public:
  TWholeSvg(const TStrokeFont* font, long double left, long double top, long double width,
            long double height)
      : font_(font) {
    // The same width and height serve as the size in mm and as the viewBox, which makes one user
    // unit one millimetre.
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Mm(width) << "mm\" height=\""
         << Mm(height) << "mm\" viewBox=\"" << Mm(left) << ' ' << Mm(top) << ' ' << Mm(width) << ' '
         << Mm(height) << "\">\n";
  }

  void Open(const std::string& id, const std::string& style) {
    out_ << "<g id=\"" << id << "\" " << style << ">\n";
  }
  void Close() { out_ << "</g>\n"; }

  void Line(TSheetDot from, TSheetDot to, int pen) {
    out_ << "<line x1=\"" << Mm(from.X) << "\" y1=\"" << Mm(from.Y) << "\" x2=\"" << Mm(to.X)
         << "\" y2=\"" << Mm(to.Y) << "\" stroke-width=\"" << Mm(pen) << "\"/>\n";
  }

  // Unlike the other shapes, the radius comes in millimetres and is scaled up here; the pen is in
  // micrometres.
  void Circle(long double radius, int pen) {
    out_ << "<circle cx=\"0\" cy=\"0\" r=\"" << Mm(radius * kMicrometres) << "\" stroke-width=\""
         << Mm(pen) << "\"/>\n";
  }

  void Rect(int width, int height, int pen) {
    out_ << "<rect x=\"0\" y=\"0\" width=\"" << Mm(width) << "\" height=\"" << Mm(height)
         << "\" stroke-width=\"" << Mm(pen) << "\"/>\n";
  }

  // A text centred on middle, turned by the escapement (tenths of a degree, anticlockwise).
  void Text(TSheetDot middle, int angle, int height, const std::string& text, int pen) {
    // Positive SVG angles turn clockwise, hence the minus sign. Six characters still hold the
    // tenth of a degree at 3599, which gives -359.9.
    const std::string turn = "translate(" + Mm(middle.X) + ' ' + Mm(middle.Y) + ") rotate(" +
                             std::to_string(-angle / 10.0L).substr(0, 6) + ")";
    if (font_ == nullptr) {
      out_ << "<text transform=\"" << turn << "\" font-size=\"" << Mm(height)
           << "\" text-anchor=\"middle\" dominant-baseline=\"central\">" << text << "</text>\n";
      return;
    }
    int width = 0;
    const std::string path = StrokePath(*font_, text, width);
    const long double units = TStrokeFont::kBaseline - TStrokeFont::kCapTop;
    // A height of 3000 gives 3000 * 0.64 / 21 / 1000, about 0.0914 mm for a font unit. The
    // transform scales the stroke too, so the pen is divided by the same factor: 100 becomes about
    // 1.094 units, drawn as 0.1 mm.
    const long double scale = height * kCapShare / units / kMicrometres;
    char scaled[40];
    std::snprintf(scaled, sizeof scaled, "%.6Lf", scale);
    out_ << "<path transform=\"" << turn << " scale(" << scaled << ")\" stroke-width=\""
         << Mm(pen / scale) << "\" d=\"" << path << "\"/>\n";
  }

  std::string Finish() {
    out_ << "</svg>\n";
    return out_.str();
  }

 private:
  const TStrokeFont* font_;
  std::ostringstream out_;
};

// The weights of the pages, where "all thin" is one dot: here the thin weight, a dot of this
// grid being too fine to see.
int MarkWidth(TLineChoice lines, TMarkRank rank, const TLineWeights& weights) {
  return std::max(weights.Thin, MarkPenWidth(lines, rank, weights));
}

// Butt caps end a line exactly at its endpoint; the other caps would lengthen it by half the pen
// width.
const char kStrokes[] = "fill=\"none\" stroke=\"black\" stroke-linecap=\"butt\"";

std::string WholeRing(TRingSettings settings, const TStrokeFont* font) {
  // Must precede the measuring: Mm takes a dot for a micrometre, so sizes measured at the sheets'
  // resolution would come out at the wrong scale.
  settings.Pages.DotsPerInchHor = kMicrometreGrid;
  settings.Pages.DotsPerInchVer = kMicrometreGrid;
  const TRingSizes sizes = MeasureRing(settings);
  // Diameter counts tenths of a millimetre: 1500 gives 150000 + 10000 micrometres, a 160 mm square
  // whose view starts at -80 to keep (0, 0) at the ring's centre.
  const long double side = settings.Diameter * 100.0L + 2 * kMarginMm * kMicrometres;
  TWholeSvg svg(font, -side / 2, -side / 2, side, side);
  const int thin = sizes.Weights.Thin;
  svg.Open("cutting", kStrokes);
  svg.Circle(sizes.Radius, thin);
  svg.Circle(sizes.InnerRadius, thin);
  svg.Close();
  svg.Open("guides", kStrokes);
  for (const TRingGuide& guide : RingGuides(settings, sizes)) {
    svg.Line(guide.Outer, guide.Inner, thin);
  }
  const int arm = 10 * static_cast<int>(kMicrometres);
  svg.Line({-arm, 0}, {arm, 0}, thin);
  svg.Line({0, -arm}, {0, arm}, thin);
  svg.Close();
  svg.Open("graduations", kStrokes);
  for (const TScaleMark& mark : RingMarks(settings, sizes)) {
    svg.Line(mark.Reading, mark.Inner, MarkWidth(settings.Marks.Lines, mark.Rank, sizes.Weights));
  }
  svg.Close();
  svg.Open("numbers", font != nullptr ? kStrokes : "fill=\"black\" font-family=\"Arial\"");
  for (const TRingText& text : RingTexts(settings, sizes)) {
    svg.Text(text.Middle, text.Angle, text.Height, text.Text, thin);
  }
  svg.Close();
  return svg.Finish();
}

std::string WholeTape(TTapeSettings settings, const TStrokeFont* font) {
  settings.Pages.DotsPerInchHor = kMicrometreGrid;
  settings.Pages.DotsPerInchVer = kMicrometreGrid;
  const TTapeSizes sizes = MeasureTape(settings);
  const long double margin = kMarginMm * kMicrometres;
  // Here (0, 0) is the tape's corner, so the view starts 5 mm before it and is 10 mm larger than
  // the tape in both directions.
  TWholeSvg svg(font, -margin, -margin, sizes.WidthDots + 2 * margin,
                sizes.LengthDots + 2 * margin);
  const int thin = sizes.Weights.Thin;
  svg.Open("cutting", kStrokes);
  svg.Rect(sizes.WidthDots, sizes.LengthDots, thin);
  svg.Close();
  svg.Open("graduations", kStrokes);
  for (const TScaleMark& mark : TapeMarks(settings, sizes)) {
    svg.Line(mark.Reading, mark.Inner, MarkWidth(settings.Marks.Lines, mark.Rank, sizes.Weights));
  }
  svg.Close();
  svg.Open("numbers", font != nullptr ? kStrokes : "fill=\"black\" font-family=\"Arial\"");
  const int middleX = DotsX(sizes.Dots, sizes.NumberX);
  for (const TTapeText& text : TapeNumbers(settings, sizes)) {
    svg.Text({middleX, (text.Top + text.Bottom) / 2}, text.Angle, sizes.NumberHeight, text.Text,
             thin);
  }
  svg.Close();
  return svg.Finish();
}

}  // namespace

std::string WholeDrawing(const TExportOptions& options) {
  TStrokeFont font;
  if (!options.StrokeFont.empty()) {
    std::string problem;
    font = TStrokeFont::Load(options.StrokeFont, problem);
    if (!problem.empty()) {
      throw EPrinterError("--stroke-font: " + problem + ".");
    }
  }
  // Points at the local font, which lives until the drawing is returned; null selects plain text.
  const TStrokeFont* strokes = options.StrokeFont.empty() ? nullptr : &font;
  return options.Scale == TScaleSheet::Ring ? WholeRing(options.Ring, strokes)
                                            : WholeTape(options.Tape, strokes);
}
