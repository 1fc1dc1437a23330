#pragma once
// The pages of a ring or a tape as the exporter's PNG pages draw them, dot for dot, as pictures
// for the scales window: each page drawn by the pictures' own band drawing (TPageBands) from the
// same recorded jobs, with its name and where it lies on the assembled sheet.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ExportOptions.h"

class TRecordedJobs;

struct TPreviewPage {
  // One bit a dot, the paper's size at the pages' grid; null where the pages together would
  // take more memory than the preview keeps (DrawPreviewPage draws it when it is shown).
  QImage Picture;
  QString Name;  // "assembly", "B3"; the tape's pages by number
  // The sheet's dot at the page's dot (0, 0), where the page holds one piece of the sheet.
  bool Placed = false;
  QPoint Place;
};

struct TPreviewPages {
  std::vector<TPreviewPage> Pages;
  int DotsPerInch = 0;
  QPoint Origin;      // the page's dot (0, 0) on its picture
  int AreaWidth = 0;  // the usable area right of and below it, dots
  int AreaHeight = 0;
  int Sheets = 0;  // sheets of paper for one copy
  // The assembled sheet (the ring's tiles at their places, the tape's pages side by side),
  // each of its pixels OverviewStep dots of the pages, and each page's outline on it (empty
  // for a page not on it, the ring's assembly page).
  QImage Overview;
  int OverviewStep = 1;
  std::vector<QRect> OverviewRects;
  bool Cancelled = false;
  // What the pages are drawn from, to draw one again.
  std::shared_ptr<const TRecordedJobs> Jobs;
  std::vector<int> JobPages;  // each page's index among the recorded distinct pages
  QSize PictureSize;          // each page's picture, dots
  QString Problem;            // why nothing could be drawn
};

// Called after each page with the pages done and the pages in all.
using TPreviewProgress = std::function<void(int done, int total)>;

// The pictures the pages are drawn on: a file page (the paper, dot (0, 0) within its margin), or
// a printer's page (its printable area, dot (0, 0) at its corner), as the printer receives it.
struct TPreviewFrame {
  int DotsPerInch = 0;
  QSize Picture;
  QPoint Origin;      // dot (0, 0) on the picture
  int AreaWidth = 0;  // the usable area right of and below it
  int AreaHeight = 0;
};
// The file pages of the options: their grid, paper and margin.
TPreviewFrame FilePreviewFrame(const TExportOptions& options);

// Held while a sheet is drawn into a record (or written by the exporter's writers): the sheets'
// drawing keeps its fonts in one table for the process, so one sheet is drawn at a time, whether
// for the preview, a print or a file.
std::mutex& SheetDrawingMutex();

// The memory the pages' pictures may take together; beyond it only the overview is kept.
inline constexpr long long kPreviewPictureBudget = 640LL * 1024 * 1024;

// Draws every page of the options' sheet (checked options, tiled for the frame) on the frame's
// pictures; stops early, Cancelled set, as soon as cancel becomes true.
TPreviewPages DrawPreviewPages(const TExportOptions& options, const TPreviewFrame& frame,
                               const std::atomic<bool>& cancel,
                               const TPreviewProgress& progress = {},
                               long long pictureBudget = kPreviewPictureBudget);
// The picture of one page, drawn again from the record as DrawPreviewPages draws it.
QImage DrawPreviewPage(const TPreviewPages& pages, int page);
