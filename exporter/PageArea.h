#pragma once
// The part of a page that a sheet may draw on, in the dots the sheet is drawn in: where its dot
// (0, 0) lies and how far from there paper that prints reaches. Worked out once a run, before
// any sheet is drawn: on file pages the paper within the margin on every side, on a printer the
// printable area of the queue's paper. A sheet that tiles itself over pages sizes its tiles by
// it.

#include "Paper.h"

struct TPageArea {
  int DotsPerInch = 0;  // of the page's grid, the sheet's dots
  TPageOrigin Origin;   // dot (0, 0) from the paper's corner (on a printer, its printable corner)
  int Width = 0;        // dots right of and below dot (0, 0) that lie on the usable area
  int Height = 0;
};

// A file page of that grid and paper with margin tenths of a millimetre on every side, each
// rounded to the nearest whole dot of the grid.
TPageArea FilePageArea(int dotsPerInch, TPaper paper, int margin);

// The same paper and margin in dots of a resolution pair (tenths of a dot per inch across and
// down), for the text trace: equal to FilePageArea's where both are one whole grid.
TPageArea TracePageArea(int dotsPerInchHorTenths, int dotsPerInchVerTenths, TPaper paper,
                        int margin);
