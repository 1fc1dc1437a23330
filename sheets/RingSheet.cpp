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
constexpr long double kGuideExtension = 40;   // mm into the hole, where no page holds the centre
constexpr long double kLabelClearance = 3;    // mm between the label and the band
constexpr long double kAssemblyText = 3.5L;   // mm
constexpr long double kAssemblyLine = 5.5L;   // mm from one line to the next
constexpr long double kAssemblyNameMost = 8;  // mm

// Takes x and y apart because a length in millimetres can be a different number of dots on each
// axis.
TSheetBox Widened(const TSheetBox& box, int x, int y) {
  return {box.Left - x, box.Top - y, box.Right + x, box.Bottom + y};
}

std::string Tenths(int tenths) {
  std::string text = TenthsToText(tenths);
  return text.substr(text.find_first_not_of(' '));
}

std::string Millimetres(int tenths) {
  return Tenths(tenths) + " mm";
}

// The ring's settings, in short lines for a tile's label.
std::vector<std::string> RingNotes(const TRingSettings& settings) {
  return {"Ring " + Millimetres(settings.Diameter) + ", band " + Millimetres(settings.Band),
          "0 at " + Tenths(settings.Zero) + " deg, " +
              (settings.Marks.Forward ? "clockwise" : "anticlockwise"),
          Tenths(settings.Pages.DotsPerInchHor) + " x " + Tenths(settings.Pages.DotsPerInchVer) +
              " dots per inch",
          "Print at 100 %, not fit to page"};
}

bool InLayout(const TRingLayout& layout, int row, int column) {
  return std::any_of(layout.Tiles.begin(), layout.Tiles.end(), [&](const TRingTile& tile) {
    return tile.Row == row && tile.Column == column;
  });
}

// Each neighbour's name in the overlap the tile shares with it, where the band leaves room.
void DrawNeighbourNames(TPieceCanvas& piece, const TRingSizes& sizes, const TRingLayout& layout,
                        const TRingTile& tile, const TSheetBox& box) {
  const int rows[] = {-1, 0, 1, 0};
  const int columns[] = {0, 1, 0, -1};
  const int clearX = DotsX(sizes.Dots, kLabelClearance) / 3;
  const int clearY = DotsY(sizes.Dots, kLabelClearance) / 3;
  for (int side = 0; side < 4; ++side) {
    const int row = tile.Row + rows[side];
    const int column = tile.Column + columns[side];
    if (!InLayout(layout, row, column)) {
      continue;
    }
    for (const TNeighbourName& place :
         NeighbourNamePlaces(sizes.Dots, box, side, TileName(row, column))) {
      const bool onCentre = Widened(place.Box, DotsX(sizes.Dots, kCentreArm) + clearX,
                                    DotsY(sizes.Dots, kCentreArm) + clearY)
                                .Holds({0, 0});
      if (!onCentre && !BandTouches(sizes, Widened(place.Box, clearX, clearY))) {
        piece.Text(place.Corner, place.Angle, place.Height, place.Text);
        break;
      }
    }
  }
}

// Whether the ring's centre lies on one of its pages.
bool CentreOnAPage(const TRingLayout& layout) {
  return std::any_of(layout.Tiles.begin(), layout.Tiles.end(), [&](const TRingTile& tile) {
    return layout.Grid.Tile(tile.Row, tile.Column).Holds({0, 0});
  });
}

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
  if (!CentreOnAPage(layout)) {
    // No page holds the centre: the guides run on into the hole, for a straight edge or a
    // thread laid from one to the one opposite, which cross at the centre.
    const long double reach = std::min(kGuideExtension, sizes.InnerRadius * (1.0L / 2));
    for (int value = 0; value < 3600; value += 900) {
      const long double radians = PaperRadians(PaperAngle(settings, value));
      const TSheetDot from = RingDot(sizes, sizes.InnerRadius, radians);
      const TSheetDot to = RingDot(sizes, sizes.InnerRadius - reach, radians);
      if (LineBox(from, to, thin).Touches(box)) {
        piece.Line(from, to, thin);
      }
    }
  }
  for (const TScaleMark& mark : RingMarks(settings, sizes)) {
    const int pen = MarkPenWidth(settings.Marks.Lines, mark.Rank, sizes.Weights);
    if (LineBox(mark.Reading, mark.Inner, pen).Touches(box)) {
      piece.Line(mark.Reading, mark.Inner, pen);
    }
  }
  for (const TRingText& text : RingTexts(settings, sizes)) {
    const int reach = static_cast<int>(text.Text.size()) * text.Height;
    if (Widened(box, reach, reach).Holds(text.Middle)) {
      piece.Text(text.Corner, text.Angle, text.Height, text.Text);
    }
  }
  if (box.Holds({0, 0})) {
    piece.Cross({0, 0}, DotsX(dots, kCentreArm), DotsY(dots, kCentreArm), thin);
  }
  const long double arm = std::min(kCrossArm, settings.Pages.Overlap * (1.0L / 10) * 0.4L);
  for (const TSheetDot cross : grid.Crosses(tile.Row, tile.Column)) {
    piece.Cross(cross, DotsX(dots, arm), DotsY(dots, arm), thin);
  }
  const TSheetDot corner = FreeLabelCorner(dots, TileCore(dots, box), [&](const TSheetBox& b) {
    return BandTouches(sizes,
                       Widened(b, DotsX(dots, kLabelClearance), DotsY(dots, kLabelClearance))) ||
           Widened(b, DotsX(dots, kCentreArm), DotsY(dots, kCentreArm)).Holds({0, 0});
  });
  DrawLabel(piece, dots, corner, TileName(tile.Row, tile.Column), RingNotes(settings), thin);
  DrawNeighbourNames(piece, sizes, layout, tile, box);
}

// Where a tile's name goes on the assembly drawing: the first place of the page whose box, width
// by height sheet dots, keeps clear of the band; false, and the middle, where none is.
bool AssemblyNameMiddle(const TRingSizes& sizes, const TSheetBox& tile, int width, int height,
                        TSheetDot& middle) {
  // The page's own part first, then the whole page, overlaps included.
  for (const TSheetBox& area : {TileCore(sizes.Dots, tile), tile}) {
    // Fifths of the area across and down, the middle first and the edges last.
    for (const int j : {2, 1, 3, 0, 4}) {
      for (const int i : {2, 1, 3, 0, 4}) {
        const int x = area.Left + width / 2 + (area.Right - area.Left - width) * i / 4;
        const int y = area.Top + height / 2 + (area.Bottom - area.Top - height) * j / 4;
        const TSheetBox box{x - width / 2, y - height / 2, x + width / 2 + 1, y + height / 2 + 1};
        if (!BandTouches(sizes, box)) {
          middle = {x, y};
          return true;
        }
      }
    }
  }
  middle = {(tile.Left + tile.Right) / 2, (tile.Top + tile.Bottom) / 2};
  return false;
}

// The assembly page's lines: what the sheet is, how it is printed, cut, joined and checked.
std::vector<std::string> AssemblyLines(const TRingSettings& settings, const TRingLayout& layout) {
  // The chord from 0 to 90 of the reading circle is its diameter over the square root of 2.
  const int quarterChord = Round(settings.Diameter / sqrtl(2.0L));
  std::vector<std::string> lines = {
      RingTitle(settings) + " " + Millimetres(settings.Diameter) + ", band " +
          Millimetres(settings.Band) + ": " + std::to_string(layout.Tiles.size()) +
          " pages after this one",
      "0 at " + Tenths(settings.Zero) + " degrees, numbers " +
          (settings.Marks.Forward ? "clockwise" : "anticlockwise") + ", for " +
          Tenths(settings.Pages.DotsPerInchHor) + " x " + Tenths(settings.Pages.DotsPerInchVer) +
          " dots per inch. Print at 100 %.",
      "Always cut the right or lower page of a pair through the crosses on their shared",
      "side, lay it on the other so that crosses and graduations run on, tape from behind.",
      "Check the ring with a tape measure: 0 to 180 is " + Millimetres(settings.Diameter) +
          ", 0 to 90 is " + Millimetres(quarterChord) + "."};
  if (!CentreOnAPage(layout)) {
    lines.push_back(
        "The centre is on no page: threads from 0 to 180 and from 90 to 270 cross at it.");
  }
  return lines;
}

// The assembly: the sheet's lines, then every page's tile drawn to scale with its name, and the
// ring over them.
void DrawAssembly(TCanvas& canvas, const TRingSettings& settings, const TRingSizes& sizes,
                  const TRingLayout& layout) {
  const TPageDots& dots = sizes.Dots;
  const int textHeight = DotsY(dots, kAssemblyText);
  canvas.Font()->SetName(kScaleFace);
  canvas.Font()->SetHeight(textHeight);
  SetBkMode(canvas.Handle(), TRANSPARENT);
  const std::vector<std::string> lines = AssemblyLines(settings, layout);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    canvas.TextOut(dots.MarginX,
                   dots.MarginY + DotsY(dots, kAssemblyLine * static_cast<long double>(k)),
                   lines[k]);
  }
  const TSheetBox extent = layout.Grid.Extent();
  const int top =
      dots.MarginY + DotsY(dots, kAssemblyLine * static_cast<long double>(lines.size()) + 2);
  // The frame's last line covers a pen's width inside the page's area.
  const long double width = dots.Width - 2 * dots.MarginX - sizes.Weights.Thin;
  const long double height = dots.Height - dots.MarginY - top - sizes.Weights.Thin;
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
    // Smaller where the band leaves no room for the name at its size.
    for (const int share : {4, 3, 2}) {
      const int height = std::max(1, nameHeight * share / 4);
      // Capitals and digits of the face take up to about 0.65 of the height.
      const int width = static_cast<int>(name.size()) * height * 13 / 20;
      // Half a name's height clear all round, for the rounding of the drawing to the page.
      TSheetDot middle;
      if (AssemblyNameMiddle(sizes, box, Round((width + height) / scale),
                             Round((2 * height) / scale), middle) ||
          share == 2) {
        const TSheetDot at = onPage(middle);
        canvas.Font()->SetHeight(height);
        canvas.TextOut(at.X - width / 2, at.Y - height / 2, name);
        break;
      }
    }
  }
  for (const long double radius :
       {static_cast<long double>(sizes.Radius), static_cast<long double>(sizes.InnerRadius)}) {
    std::vector<TSheetDot> circle;
    for (int k = 0; k <= 360; ++k) {
      circle.push_back(onPage(RingDot(sizes, radius, (k % 360 * (2 * kPi)) / 360)));
    }
    canvas.MoveTo(circle[0].X, circle[0].Y);
    for (std::size_t k = 1; k < circle.size(); ++k) {
      canvas.LineTo(circle[k].X, circle[k].Y);
    }
  }
  canvas.Pen()->SetWidth(sizes.Weights.Medium);
  const long double zero = PaperRadians(PaperAngle(settings, 0));
  line(onPage(RingDot(sizes, sizes.Radius, zero)), onPage(RingDot(sizes, sizes.InnerRadius, zero)));
}

}  // namespace

std::string RingTitle(const TRingSettings& settings) {
  switch (settings.Marks.Unit) {
    case TScaleUnit::Hours:
      return "Hour ring";
    case TScaleUnit::Divisions:
      return "Divided circle";
    case TScaleUnit::Degrees:
      break;
  }
  return settings.Declination ? "Declination ring" : "Azimuth ring";
}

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

std::vector<std::string> RingPageNames(const TRingLayout& layout) {
  std::vector<std::string> names = {kAssemblyPage};
  for (const TRingTile& tile : layout.Tiles) {
    names.push_back(TileName(tile.Row, tile.Column));
  }
  return names;
}

namespace {

// A tile's row and column from its name, "B3" as 1 and 2; false for anything else.
bool ReadTileName(const std::string& name, int& row, int& column) {
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'Z' ||
      name.find_first_not_of("0123456789", 1) != std::string::npos || name[1] == '0' ||
      name.size() > 4) {
    return false;
  }
  row = name[0] - 'A';
  column = std::stoi(name.substr(1)) - 1;
  return true;
}

}  // namespace

std::vector<std::string> NamedPages(const std::vector<std::string>& names,
                                    const std::string& text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) {
    return std::find(names.begin(), names.end(), text) != names.end()
               ? std::vector<std::string>{text}
               : std::vector<std::string>{};
  }
  int fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
  if (!ReadTileName(text.substr(0, dash), fromRow, fromColumn) ||
      !ReadTileName(text.substr(dash + 1), toRow, toColumn)) {
    return {};
  }
  std::vector<std::string> named;
  for (const std::string& name : names) {
    int row = 0, column = 0;
    if (ReadTileName(name, row, column) && row >= std::min(fromRow, toRow) &&
        row <= std::max(fromRow, toRow) && column >= std::min(fromColumn, toColumn) &&
        column <= std::max(fromColumn, toColumn)) {
      named.push_back(name);
    }
  }
  return named;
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
  printer.SetTitle(RingTitle(settings));
  printer.BeginDoc();
  const TRingSizes sizes = MeasureRing(settings);
  const TRingLayout layout = LayOutRing(sizes);
  TCanvas& canvas = *printer.Canvas();
  const auto chosen = [&](const std::string& name) {
    return settings.Chosen.empty() ||
           std::find(settings.Chosen.begin(), settings.Chosen.end(), name) != settings.Chosen.end();
  };
  // Each page drawn as in the whole sheet, so that a page chosen again matches it dot for dot.
  bool first = true;
  if (chosen(kAssemblyPage)) {
    DrawAssembly(canvas, settings, sizes, layout);
    first = false;
  }
  for (const TRingTile& tile : layout.Tiles) {
    if (!chosen(TileName(tile.Row, tile.Column))) {
      continue;
    }
    if (!first) {
      printer.NewPage();
    }
    first = false;
    DrawRingPiece(canvas, settings, sizes, layout, tile);
  }
  printer.EndDoc();
}
