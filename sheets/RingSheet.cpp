/*
 * Prints the azimuth ring as one job: an assembly page, then one page for each tile of the sheet
 * that the band touches. PrintRingSheet measures the ring once and hands the same sizes and the
 * layout from LayOutRing to both drawing routines, so the names and the page count on the assembly
 * agree with the pages that follow. A tile is drawn in sheet dots that the piece canvas sets onto
 * the page, while the assembly shrinks the same dots to fit one page. RingPagesFit stands apart
 * and needs the page settings alone.
 */
#include "RingSheet.h"

#include <algorithm>
#include <cmath>

#include "FontHandles.h"
#include "PageMarks.h"
#include "PieceCanvas.h"
#include "TenthsToText.h"

namespace {

constexpr long double kCrossArm = 4;          // mm, at most; less in a narrow overlap
constexpr long double kCentreArm = 10;        // mm
constexpr long double kLabelClearance = 3;    // mm between the label and the band
constexpr long double kAssemblyTitle = 30;    // mm above the assembly drawing
constexpr long double kAssemblyText = 5;      // mm
constexpr long double kAssemblyNameMost = 8;  // mm

// Takes x and y apart because a length in millimetres can be a different number of dots on each
// axis.
TSheetBox Widened(const TSheetBox& box, int x, int y) {
  return {box.Left - x, box.Top - y, box.Right + x, box.Bottom + y};
}

// Drops the padding in front of the number so that it can stand inside a sentence. The text must
// hold something other than spaces, since substr throws when the search finds nothing.
std::string Millimetres(int tenths) {
  std::string text = TenthsToText(tenths);
  return text.substr(text.find_first_not_of(' ')) + " mm";
}

// Goes through the whole ring for each tile and passes on what may show in the tile's box. A line
// that touches the box is drawn at full length, so one that crosses a join appears on both pages.
void DrawRingPiece(TCanvas& canvas, const TRingSettings& settings, const TRingSizes& sizes,
                   const TRingLayout& layout, const TRingTile& tile) {
  const TTileGrid& grid = layout.Grid;
  const TPageDots& dots = sizes.Dots;
  const TSheetBox box = grid.Tile(tile.Row, tile.Column);
  TPieceCanvas piece(canvas, grid.Place(tile.Row, tile.Column));
  const int thin = sizes.Weights.Thin;
  // The cutting circles first, the scale over them.
  piece.Chords(CircleDots(sizes, sizes.Radius), thin, box);
  piece.Chords(CircleDots(sizes, sizes.InnerRadius), thin, box);
  for (const TRingGuide& guide : RingGuides(settings, sizes)) {
    if (LineBox(guide.Outer, guide.Inner, thin).Touches(box)) {
      piece.Line(guide.Outer, guide.Inner, thin);
    }
  }
  for (const TScaleMark& mark : RingMarks(settings, sizes)) {
    const int pen = MarkPenWidth(settings.Marks.Lines, mark.Rank, sizes.Weights);
    if (LineBox(mark.Reading, mark.Inner, pen).Touches(box)) {
      piece.Line(mark.Reading, mark.Inner, pen);
    }
  }
  for (const TRingText& text : RingTexts(settings, sizes)) {
    // A text is placed by its middle, yet may reach into the tile from outside. Its length is at
    // most taken as one cell height per character, so "270" at 40 dots is looked for up to 120
    // dots beyond the box, whatever its angle.
    const int reach = static_cast<int>(text.Text.size()) * text.Height;
    if (Widened(box, reach, reach).Holds(text.Middle)) {
      piece.Text(text.Corner, text.Angle, text.Height, text.Text);
    }
  }
  // The centre gets its cross only on a page that is printed anyway; a tile that holds the centre
  // but none of the band isn't in the layout.
  if (box.Holds({0, 0})) {
    piece.Cross({0, 0}, DotsX(dots, kCentreArm), DotsY(dots, kCentreArm), thin);
  }
  // The arms shrink with the overlap: 10 mm of overlap gives the full 4 mm, 5 mm gives 2 mm, so
  // the two arms together take at most four fifths of the shared strip.
  const long double arm = std::min(kCrossArm, settings.Pages.Overlap * (1.0L / 10) * 0.4L);
  for (const TSheetDot cross : grid.Crosses(tile.Row, tile.Column)) {
    piece.Cross(cross, DotsX(dots, arm), DotsY(dots, arm), thin);
  }
  // The test answers true for a spot the label may not take: within 3 mm of the band, or so near
  // the centre that the label would run into the arms of its cross.
  const TSheetDot corner = FreeLabelCorner(dots, TileCore(dots, box), [&](const TSheetBox& b) {
    return BandTouches(sizes,
                       Widened(b, DotsX(dots, kLabelClearance), DotsY(dots, kLabelClearance))) ||
           Widened(b, DotsX(dots, kCentreArm), DotsY(dots, kCentreArm)).Holds({0, 0});
  });
  DrawLabel(piece, dots, corner, TileName(tile.Row, tile.Column), thin);
}

// The assembly: every page's tile drawn to scale with its name, and the ring over them.
void DrawAssembly(TCanvas& canvas, const TRingSettings& settings, const TRingSizes& sizes,
                  const TRingLayout& layout) {
  const TPageDots& dots = sizes.Dots;
  const int textHeight = DotsY(dots, kAssemblyText);
  canvas.Font()->SetName(kScaleFace);
  canvas.Font()->SetHeight(textHeight);
  SetBkMode(canvas.Handle(), TRANSPARENT);
  // The count leaves out the assembly page itself and holds because PrintRingSheet gives each tile
  // in the layout exactly one page.
  canvas.TextOut(dots.MarginX, dots.MarginY,
                 "Azimuth ring " + Millimetres(settings.Diameter) + ", band " +
                     Millimetres(settings.Band) + ": " + std::to_string(layout.Tiles.size()) +
                     " pages after this one");
  canvas.TextOut(dots.MarginX, dots.MarginY + 2 * textHeight,
                 "Cut one of two neighbouring pages through the crosses on their shared side,");
  canvas.TextOut(dots.MarginX, dots.MarginY + 4 * textHeight,
                 "lay it on the other so that crosses and graduations run on, tape from behind.");
  const TSheetBox extent = layout.Grid.Extent();
  const int top = dots.MarginY + DotsY(dots, kAssemblyTitle);
  const long double width = dots.Width - 2 * dots.MarginX;
  // The top already includes the upper margin and the 30 mm for the text, so only the lower margin
  // is still taken off here.
  const long double height = dots.Height - dots.MarginY - top;
  // The smaller ratio lets the sheet fit both ways. Sheet dots already follow each axis's
  // resolution, so one factor for both keeps the ring round on paper.
  const long double scale =
      std::min(width / (extent.Right - extent.Left), height / (extent.Bottom - extent.Top));
  const auto onPage = [&](TSheetDot dot) {
    return TSheetDot{dots.MarginX + Round((dot.X - extent.Left) * scale),
                     top + Round((dot.Y - extent.Top) * scale)};
  };
  const auto line = [&](TSheetDot from, TSheetDot to) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
  };
  canvas.Pen()->SetWidth(sizes.Weights.Thin);
  // A fifth of a tile's drawn height, so that names shrink with the tiles when a large ring needs
  // many; never above 8 mm nor below one dot.
  const int nameHeight = std::max(
      1, std::min(DotsY(dots, kAssemblyNameMost),
                  Round((layout.Grid.Tile(0, 0).Bottom - layout.Grid.Tile(0, 0).Top) * scale / 5)));
  for (const TRingTile& tile : layout.Tiles) {
    const TSheetBox box = layout.Grid.Tile(tile.Row, tile.Column);
    const TSheetDot a = onPage({box.Left, box.Top});
    const TSheetDot b = onPage({box.Right, box.Bottom});
    line(a, {b.X, a.Y});
    line({b.X, a.Y}, b);
    line(b, {a.X, b.Y});
    line({a.X, b.Y}, a);
    const std::string name = TileName(tile.Row, tile.Column);
    canvas.Font()->SetHeight(nameHeight);
    // Centres the name by taking a character as half its height wide: two characters 40 dots high
    // start 20 dots left of the middle.
    canvas.TextOut((a.X + b.X) / 2 - static_cast<int>(name.size()) * nameHeight / 4,
                   (a.Y + b.Y) / 2 - nameHeight / 2, name);
  }
  for (const long double radius :
       {static_cast<long double>(sizes.Radius), static_cast<long double>(sizes.InnerRadius)}) {
    std::vector<TSheetDot> circle;
    // Chords of one degree are enough at this scale. The last corner is taken at angle 0 again,
    // not at a full turn, so it rounds to the same dot as the first and the circle closes.
    for (int k = 0; k <= 360; ++k) {
      circle.push_back(onPage(RingDot(sizes, radius, (k % 360 * (2 * kPi)) / 360)));
    }
    canvas.MoveTo(circle[0].X, circle[0].Y);
    for (std::size_t k = 1; k < circle.size(); ++k) {
      canvas.LineTo(circle[k].X, circle[k].Y);
    }
  }
  canvas.Pen()->SetWidth(sizes.Weights.Medium);
  // The heavier stroke across the band shows where 0 lies, so the user can see which way round the
  // pages go.
  const long double zero = PaperRadians(PaperAngle(settings, 0));
  line(onPage(RingDot(sizes, sizes.Radius, zero)), onPage(RingDot(sizes, sizes.InnerRadius, zero)));
}

}  // namespace

// Tiles wholly inside the ring's opening or beyond its outer edge are left out and cost no paper.
// The rest keep their row and column in the full grid, and their order here is the order of
// printing.
TRingLayout LayOutRing(const TRingSizes& sizes) {
  TRingLayout layout{TTileGrid(sizes.Dots, RingBox(sizes)), {}};
  for (int row = 0; row < layout.Grid.Rows(); ++row) {
    for (int column = 0; column < layout.Grid.Columns(); ++column) {
      if (BandTouches(sizes, layout.Grid.Tile(row, column))) {
        layout.Tiles.push_back({row, column});
      }
    }
  }
  return layout;
}

// Takes a page's area within its margins as a tile at the origin, strips the overlaps from it and
// compares what remains with the label. The label's box is measured from (0, 0), so its right and
// bottom edges serve as its width and height.
bool RingPagesFit(const TTilePages& pages) {
  const TPageDots dots = MeasurePageDots(pages);
  const TSheetBox core =
      TileCore(dots, {0, 0, dots.Width - 2 * dots.MarginX, dots.Height - 2 * dots.MarginY});
  const TSheetBox label = LabelBox(dots, {0, 0});
  return core.Right - core.Left >= label.Right && core.Bottom - core.Top >= label.Bottom;
}

void PrintRingSheet(TPrinter& printer, const TRingSettings& settings) {
  printer.SetTitle(kRingTitle);
  printer.BeginDoc();
  const TRingSizes sizes = MeasureRing(settings);
  const TRingLayout layout = LayOutRing(sizes);
  TCanvas& canvas = *printer.Canvas();
  DrawAssembly(canvas, settings, sizes, layout);
  for (const TRingTile& tile : layout.Tiles) {
    // The assembly has taken the job's first page, so a new page comes before each tile and none
    // is left blank at the end.
    printer.NewPage();
    DrawRingPiece(canvas, settings, sizes, layout, tile);
  }
  printer.EndDoc();
}
