/*
 * Lays out a vernier with a one-line note above it and prints both on a single page. The geometry
 * is measured and drawn in sheet dots, then one offset carries it onto the page. The fit check and
 * the printing get their layout from the same function, so the check judges exactly what would be
 * drawn. Printing does not consult the fit result, so ask for the problem text first and print
 * when it is empty.
 */
#include "VernierSheet.h"

#include <algorithm>

#include "PieceCanvas.h"
#include "TenthsToText.h"

namespace {

constexpr long double kNoteHeight = 3;  // mm
constexpr long double kNoteGap = 4;     // mm between the note and the vernier

std::string Tenths(int tenths) {
  std::string text = TenthsToText(tenths);
  // The padding goes because the text stands inside a sentence: 5 arrives as three spaces and 0.5.
  // A digit is always present, so the search finds a position.
  return text.substr(text.find_first_not_of(' '));
}

std::string UnitText(const TScaleMarks& marks, int value) {
  if (marks.Unit == TScaleUnit::Hours) {
    return std::to_string(value) + (value == 1 ? " minute" : " minutes");
  }
  return Tenths(value) + " degrees";
}

// The vernier's settings in one line above it.
std::string VernierNote(const TVernierSettings& settings, const TVernierSizes& sizes) {
  const std::string of = settings.Circumference > 0
                             ? "tape of circumference " + Tenths(settings.Circumference) + " mm"
                             : "ring of " + Tenths(settings.Diameter) + " mm";
  // With a division of 10 tenths read to 1, n is 10 and the note says 10 over 9.
  return "Vernier for a " + of + ", division " + UnitText(settings.Marks, settings.Marks.Division) +
         ", reads " + UnitText(settings.Marks, settings.Reads) + ": " +
         std::to_string(sizes.Divisions) + " over " + std::to_string(sizes.Divisions - 1) +
         ". Print at 100 %.";
}

struct TPlacedVernier {
  TVernierSizes Sizes;
  TVernierDrawing Drawing;
  TSheetDot Place;  // the sheet's dot at the page's (0, 0)
  int NoteHeight = 0;
  int NoteTop = 0;  // the note's top, sheet dots
  bool Fits = false;
};

TPlacedVernier PlaceVernier(const TVernierSettings& settings) {
  TPlacedVernier placed;
  placed.Sizes = MeasureVernier(settings);
  placed.Drawing = DrawVernier(settings, placed.Sizes);
  const TPageDots& dots = placed.Sizes.Dots;
  const TSheetBox& box = placed.Drawing.Box;
  placed.NoteHeight = DotsY(dots, kNoteHeight);
  const int noteRoom = placed.NoteHeight + DotsY(dots, kNoteGap);
  const int width = dots.Width - 2 * dots.MarginX;
  const int height = dots.Height - 2 * dots.MarginY;
  const int needed = box.Bottom - box.Top + noteRoom;
  // Right and Bottom lie one dot past the outermost pen width, so the differences are full sizes
  // and an exact fit passes.
  placed.Fits = box.Right - box.Left <= width && needed <= height;
  // Centred across the page, the note at the top of the usable area and the vernier below it.
  placed.Place = {box.Left - (width - (box.Right - box.Left)) / 2 - dots.MarginX,
                  box.Top - noteRoom - dots.MarginY};
  // Less Place.Y, this comes to MarginY on the page.
  placed.NoteTop = box.Top - noteRoom;
  return placed;
}

}  // namespace

std::string VernierFitProblem(const TVernierSettings& settings) {
  if (PlaceVernier(settings).Fits) {
    return {};
  }
  return "--reads: the vernier of " + std::to_string(MeasureVernier(settings).Divisions) +
         " divisions is longer than a page holds; read a coarser division";
}

void PrintVernierSheet(TPrinter& printer, const TVernierSettings& settings) {
  printer.SetTitle(kVernierTitle);
  printer.BeginDoc();
  const TPlacedVernier placed = PlaceVernier(settings);
  const TVernierSizes& sizes = placed.Sizes;
  TPieceCanvas piece(*printer.Canvas(), placed.Place);
  const int thin = sizes.Weights.Thin;
  for (const auto& run : placed.Drawing.Outline) {
    // Starts at 1 because each line joins a corner to the one before: an arc's 65 corners give 64
    // lines.
    for (std::size_t c = 1; c < run.size(); ++c) {
      piece.Line(run[c - 1], run[c], thin);
    }
  }
  for (const TScaleMark& mark : placed.Drawing.Marks) {
    piece.Line(mark.Reading, mark.Inner,
               MarkPenWidth(settings.Marks.Lines, mark.Rank, sizes.Weights));
  }
  for (const TVernierText& text : placed.Drawing.Texts) {
    piece.Text(text.Corner, text.Angle, sizes.NumberHeight, text.Text);
  }
  // Adding Place.X cancels the canvas's offset, so the note starts at the left margin however the
  // vernier is centred.
  piece.Text({placed.Place.X + sizes.Dots.MarginX, placed.NoteTop}, 0, placed.NoteHeight,
             VernierNote(settings, sizes));
  printer.EndDoc();
}
