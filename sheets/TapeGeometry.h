#pragma once
// The degree tape's dots from plain numbers. The tape's sheet has the left end of its first
// mark at dot (0, 0) and runs along +y; its reading edge is x = 0, where every graduation
// starts and runs across the tape toward +x. The tape is cut into pieces as long as a page
// allows, side by side on the pages, each overlapping the next.

#include <string>
#include <vector>

#include "PageTiling.h"
#include "Real.h"
#include "ScaleMarks.h"
#include "ScaleSettings.h"
#include "ScaleSheetSizes.h"

// The quantities worked out once per job, the graduations across the tape from its reading
// edge; lengths in millimetres.
struct TTapeSizes : TScaleSheetSizes {
  Real Circumference;  // of the circle the tape wraps: 360 of its degrees
  Real Length;         // from the first mark to the last
  Real Width;
  Real NumberX;          // the middle of the numbers, across the tape
  Real SecondX;          // of the second row, where there is one
  int NumberHeight = 0;  // dots
  int LengthDots = 0;    // the last mark's y
  int WidthDots = 0;
};
TTapeSizes MeasureTape(const TTapeSettings& settings);
// Whether the tape's width holds the graduations and numbers, and the numbers their spacing.
TScaleFit TapeFit(const TTapeSettings& settings);
// The circle's circumference, mm: as given, or pi times the diameter.
long double TapeCircumference(const TTapeSettings& settings);
// The degrees, hours or divisions from the first mark to the last: up from --from to --to,
// round past the whole circle where --to is not above --from.
int TapeSpan(const TTapeSettings& settings);
// The first and the last mark in units of the scale's steps (ScaleSteps.h) from its 0; the
// last past the whole circle on a range across 0.
int TapeFirstUnits(const TTapeSettings& settings);
int TapeLastUnits(const TTapeSettings& settings);
// The tape's length, mm: its span's share of the circumference.
long double TapeLength(const TTapeSettings& settings);

// The y of the scale's point at units from its 0 (tenths of a degree on a degree tape).
int TapeMarkY(const TTapeSettings& settings, const TTapeSizes& sizes, int units);

// Every graduation, from the first value to the last.
std::vector<TScaleMark> TapeMarks(const TTapeSettings& settings, const TTapeSizes& sizes);

// A number, reading down the page so that it is upright with the tape laid along a board's
// edge, its reading edge below; Top and Bottom are the y its cell spans.
struct TTapeText {
  std::string Text;
  int Angle = 2700;
  TSheetDot Corner;
  int Top = 0;
  int Bottom = 0;
};
// The numbers, then the second row and its names where asked for.
std::vector<TTapeText> TapeNumbers(const TTapeSettings& settings, const TTapeSizes& sizes);
// The words that name the first and the second row: RA and HA for hours, else the way each
// row's numbers grow along the tape.
TRowNames TapeRowNames(const TTapeSettings& settings);

// How the tape is cut and set out: Count pieces of Step dots and the overlap, PerPage of them
// side by side, Column dots apart.
struct TTapePieces {
  int Count = 1;
  int Step = 0;
  int Length = 0;  // a piece's length, dots: the page's tile
  int PerPage = 1;
  int Column = 0;
  int Inset = 0;  // from a column's left to the tape's reading edge
};
TTapePieces CutTape(const TTapeSizes& sizes);
// The sheet's dots of piece k (from 0).
TSheetBox PieceBox(const TTapeSizes& sizes, const TTapePieces& pieces, int k);
// The sheet's dot at the page's dot (0, 0) for piece k: sheet = piece + place.
TSheetDot PiecePlace(const TTapeSizes& sizes, const TTapePieces& pieces, int k);
// Where piece k and the next one are to be joined: the middle of their overlap.
int JoinY(const TTapeSizes& sizes, const TTapePieces& pieces, int k);

// Whether a page holds one column of the tape with its marks beside it, and a piece is longer
// than two overlaps.
bool TapePagesFit(const TTapeSettings& settings);
