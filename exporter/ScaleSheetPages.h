#pragma once
// The ring's, the tape's and the vernier's pages: the tiles they are laid out on, fitted to the
// usable area of a page (a file's, worked out from the options, or a printer's, once its queue
// is chosen), the pages --pages names, and the bill of them.

#include <string>

#include "ExportOptions.h"

// The pages the ring, the tape or the vernier is laid out on: the options' pair and paper, and
// on file pages the usable area within the margin (a printer's is known once its queue is
// chosen: FitScaleSheet).
TTilePages ScalePages(const TExportOptions& options);

// Why the ring's or the tape's pages hold no tile, in the words of the option to change; "" when
// they do.
std::string RingFitProblem(const TRingSettings& ring);
std::string TapeFitProblem(const TTapeSettings& tape);

struct TPageArea;
// Tiles the ring or the tape over the usable area of a printer's pages, in the pair the run
// draws in (known once the queue is chosen); returns why the area is too small, else "".
std::string FitScaleSheet(TExportOptions& options, const TPageArea& area);

// The ring's pages that --pages names, in the options' ring, and the tape's by number; each
// returns why it cannot be, else "".
std::string ChooseRingPages(TExportOptions& options);
std::string ChooseTapePages(TExportOptions& options);
// The bill of pages of the ring or the tape: their names or pieces, and the sheets of paper.
std::string PageBill(const TExportOptions& options);
