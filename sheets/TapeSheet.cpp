#include "TapeSheet.h"

#include <algorithm>
#include <string>

#include "PieceCanvas.h"
#include "TapeGeometry.h"
#include "TenthsToText.h"

namespace {

constexpr long double kJoinMark = 6;    // mm, left of the reading edge
constexpr long double kNameGap = 2;     // mm right of the tape
constexpr long double kNameHeight = 4;  // mm
constexpr long double kNoteHeight = 3;  // mm

std::string Tenths(int tenths) {
  std::string text = TenthsToText(tenths);
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

const char* TapeTitle(const TScaleMarks& marks) {
  switch (marks.Unit) {
    case TScaleUnit::Hours:
      return "Hour tape";
    case TScaleUnit::Divisions:
      return "Tape of equal divisions";
    case TScaleUnit::Degrees:
      break;
  }
  return "Degree tape";
}

namespace {

// The tape's settings in one line, beside each piece between its names.
std::string TapeNote(const TTapeSettings& settings) {
  const std::string circle = settings.Circumference > 0
                                 ? "circumference " + Tenths(settings.Circumference) + " mm"
                                 : "diameter " + Tenths(settings.Diameter) + " mm";
  return std::string(TapeTitle(settings.Marks)) + ", circle of " + circle + ", " +
         std::to_string(settings.From) + " to " + std::to_string(settings.To) +
         (settings.Marks.Unit == TScaleUnit::Hours ? " h"
          : settings.Marks.Unit == TScaleUnit::Divisions
              ? " of " + std::to_string(settings.Marks.Divisions)
              : "") +
         (settings.Marks.Forward ? " down" : " up") + ", " + Tenths(settings.Pages.DotsPerInchHor) +
         " x " + Tenths(settings.Pages.DotsPerInchVer) + " dpi. Print at 100 %.";
}

void DrawPiece(TCanvas& canvas, const TTapeSettings& settings, const TTapeSizes& sizes,
               const TTapePieces& pieces, int k) {
  const TPageDots& dots = sizes.Dots;
  const TSheetBox box = PieceBox(sizes, pieces, k);
  TPieceCanvas piece(canvas, PiecePlace(sizes, pieces, k));
  const int thin = sizes.Weights.Thin;
  // The cutting lines: both edges along the piece, and the tape's ends where the piece has them.
  const int top = std::max(box.Top, 0);
  const int bottom = std::min(box.Bottom, sizes.LengthDots + 1);
  piece.Line({0, top}, {0, bottom}, thin);
  piece.Line({sizes.WidthDots, top}, {sizes.WidthDots, bottom}, thin);
  for (const int end : {0, sizes.LengthDots}) {
    if (box.Holds({0, end})) {
      piece.Line({0, end}, {sizes.WidthDots + 1, end}, thin);
    }
  }
  for (const TScaleMark& mark : TapeMarks(settings, sizes)) {
    if (mark.Reading.Y >= box.Top && mark.Reading.Y < box.Bottom) {
      piece.Line(mark.Reading, mark.Inner,
                 MarkPenWidth(settings.Marks.Lines, mark.Rank, sizes.Weights));
    }
  }
  for (const TTapeText& text : TapeNumbers(settings, sizes)) {
    // Where a number runs over the piece's end, both pieces print it: the one laid on the
    // other shows it from the join on.
    if (text.Bottom >= box.Top && text.Top < box.Bottom) {
      piece.Text(text.Corner, text.Angle, sizes.NumberHeight, text.Text);
    }
  }
  // The join marks: where this piece meets the one before it and the one after it.
  const int mark = DotsX(dots, kJoinMark);
  for (const int join : {k - 1, k}) {
    if (join >= 0 && join + 1 < pieces.Count) {
      const int y = JoinY(sizes, pieces, join);
      piece.Line({-mark, y}, {0, y}, sizes.Weights.Medium);
      piece.Line({sizes.WidthDots + 1, y}, {sizes.WidthDots + 1 + mark, y}, sizes.Weights.Medium);
    }
  }
  // The piece's number at both ends, beside the tape, reading down like the numbers.
  const int height = DotsX(dots, kNameHeight);
  const std::string name = "piece " + std::to_string(k + 1) + " of " + std::to_string(pieces.Count);
  const int x = sizes.WidthDots + DotsX(dots, kNameGap) + height;
  const int along = static_cast<int>(name.size()) * height / 2;
  const int gap = dots.OverlapY + DotsY(dots, kNameGap);
  const int first = box.Top + gap;
  const int last = box.Bottom - gap - along;
  piece.Text({x, first}, 2700, height, name);
  // A piece too short for two names clear of each other carries one.
  if (last >= first + along + DotsY(dots, kNameGap)) {
    piece.Text({x, last}, 2700, height, name);
  }
  // Between the names, where the piece is long enough for the line clear of both.
  const std::string note = TapeNote(settings);
  const int noteHeight = DotsX(dots, kNoteHeight);
  const int noteAlong = static_cast<int>(note.size()) * noteHeight * 11 / 20;
  if (box.Bottom - box.Top >= noteAlong + 2 * (gap + along) + 2 * gap) {
    piece.Text({sizes.WidthDots + DotsX(dots, kNameGap) + noteHeight,
                (box.Top + box.Bottom - noteAlong) / 2},
               2700, noteHeight, note);
  }
}

}  // namespace

void PrintTapeSheet(TPrinter& printer, const TTapeSettings& settings) {
  printer.SetTitle(TapeTitle(settings.Marks));
  printer.BeginDoc();
  const TTapeSizes sizes = MeasureTape(settings);
  const TTapePieces pieces = CutTape(sizes);
  TCanvas& canvas = *printer.Canvas();
  const auto chosen = [&](int page) {
    return settings.Chosen.empty() ||
           std::find(settings.Chosen.begin(), settings.Chosen.end(), page) != settings.Chosen.end();
  };
  // Each page drawn as in the whole tape, so that a page chosen again matches it dot for dot.
  bool first = true;
  for (int k = 0; k < pieces.Count; ++k) {
    if (!chosen(k / pieces.PerPage + 1)) {
      continue;
    }
    if (!first && k % pieces.PerPage == 0) {
      printer.NewPage();
    }
    first = false;
    DrawPiece(canvas, settings, sizes, pieces, k);
  }
  printer.EndDoc();
}
