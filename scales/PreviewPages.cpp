#include "PreviewPages.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "ExportRun.h"
#include "PageArea.h"
#include "PageBands.h"
#include "PagePictures.h"
#include "PageTiling.h"
#include "PrinterError.h"
#include "RecordedJobs.h"
#include "RingGeometry.h"
#include "RingSheet.h"
#include "ScaleDesign.h"

namespace {

// One bit a dot as the bands give it: 1 paper, 0 ink.
QImage PagePicture(const TRecordedJobs& jobs, int page, int dotsPerInch, TPaper paper,
                   TPageOrigin origin) {
  const int width = PaperWidthDots(dotsPerInch, paper);
  const int height = PaperHeightDots(dotsPerInch, paper);
  TPageBands bands(
      width, height, dotsPerInch, [&](TSurface& surface) { jobs.DrawPage(page, surface); }, origin);
  QImage picture(width, height, QImage::Format_Mono);
  if (picture.isNull()) {
    throw EPrinterError("Not enough memory for a page picture.");
  }
  picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  for (int y = 0; y < height; ++y) {
    bands.RowInto(y, picture.scanLine(y));
  }
  return picture;
}

// The overview's longest side, pixels: sharp enough to find a page, small enough to redraw.
constexpr int kOverviewSide = 2400;
constexpr int kPageGap = 40;  // dots between the tape's pages side by side

void ComposeOverview(TPreviewPages& result) {
  const QSize area(result.AreaWidth, result.AreaHeight);
  std::vector<QRect> rects;  // in dots of the pages
  QRect bounds;
  bool placed = false;
  for (const TPreviewPage& page : result.Pages) {
    placed = placed || page.Placed;
  }
  int next = 0;
  for (const TPreviewPage& page : result.Pages) {
    QRect rect;
    if (placed && page.Placed) {
      rect = QRect(page.Place, area);
    } else if (!placed) {
      rect = QRect(QPoint(next, 0), page.Picture.size());
      next += page.Picture.width() + kPageGap;
    }
    rects.push_back(rect);
    bounds = bounds.united(rect);
  }
  if (bounds.isEmpty()) {
    return;
  }
  const int step =
      std::max(1, (std::max(bounds.width(), bounds.height()) + kOverviewSide - 1) / kOverviewSide);
  result.OverviewStep = step;
  result.Overview = QImage((bounds.width() + step - 1) / step, (bounds.height() + step - 1) / step,
                           QImage::Format_RGB32);
  result.Overview.fill(placed ? Qt::white : Qt::lightGray);
  QPainter painter(&result.Overview);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Where pages overlap, both print the same dots: ink over ink, never paper over ink.
  painter.setCompositionMode(QPainter::CompositionMode_Darken);
  for (std::size_t k = 0; k < result.Pages.size(); ++k) {
    if (rects[k].isEmpty()) {
      result.OverviewRects.emplace_back();
      continue;
    }
    const QRectF target(QPointF(rects[k].topLeft() - bounds.topLeft()) / step,
                        QSizeF(rects[k].size()) / step);
    const QRect source = placed ? QRect(result.Origin, area) : result.Pages[k].Picture.rect();
    painter.drawImage(target, result.Pages[k].Picture, source);
    result.OverviewRects.push_back(target.toAlignedRect());
  }
}

}  // namespace

TPreviewPages DrawPreviewPages(const TExportOptions& options, const std::atomic<bool>& cancel,
                               const TPreviewProgress& progress) {
  TPreviewPages result;
  const TPageArea area = FilePageArea(options.DeviceDpi, options.Paper, options.Margin);
  result.DotsPerInch = options.DeviceDpi;
  result.Origin = QPoint(area.Origin.Left, area.Origin.Top);
  result.AreaWidth = area.Width;
  result.AreaHeight = area.Height;
  TExportOptions one = options;
  one.Copies = 1;
  TRecordedJobs jobs;
  try {
    PrintSheet(one, jobs);
    if (jobs.AnyAbandoned() || jobs.Jobs().empty()) {
      result.Problem = QStringLiteral("Nothing was drawn.");
      return result;
    }
    const std::vector<int>& pages = jobs.Jobs().front().Pages;
    const std::vector<std::string> names = ScalePageNames(one, static_cast<int>(pages.size()));
    result.Sheets = static_cast<int>(pages.size());
    for (std::size_t k = 0; k < pages.size(); ++k) {
      if (cancel.load()) {
        result.Cancelled = true;
        return result;
      }
      TPreviewPage page;
      page.Picture = PagePicture(jobs, pages[k], area.DotsPerInch, options.Paper, area.Origin);
      page.Name = QString::fromStdString(names[k]);
      for (const TDrawOp& op : jobs.Page(pages[k])) {
        if (op.Kind == TDrawOp::TKind::Place) {
          page.Placed = true;
          page.Place = QPoint(op.X1, op.Y1);
          break;
        }
      }
      result.Pages.push_back(std::move(page));
      if (progress) {
        progress(static_cast<int>(k) + 1, static_cast<int>(pages.size()));
      }
    }
    ComposeOverview(result);
  } catch (const EPrinterError& error) {
    result.Pages.clear();
    result.Problem = QString::fromStdString(error.what());
  }
  return result;
}
