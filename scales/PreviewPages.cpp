#include "PreviewPages.h"

#include <QFuture>
#include <QStringList>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "DotLengths.h"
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
// Nothing outside the usable area (clip), as the exporter's pages of the ring and the tape.
QImage PagePicture(const TRecordedJobs& jobs, int page, int dotsPerInch, QSize size,
                   TPageOrigin origin, TPageClip clip) {
  const int width = size.width();
  const int height = size.height();
  TPageBands bands(
      width, height, dotsPerInch, [&](TSurface& surface) { jobs.DrawPage(page, surface); }, origin,
      clip);
  QImage picture(width, height, QImage::Format_Mono);
  if (picture.isNull()) {
    throw EPrinterError("Not enough memory for a page picture.");
  }
  picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  const int dotsPerMetre = DotsPerMetre(dotsPerInch);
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

// The part of a page picture, step by step dots to a pixel, in grey: the more ink in a pixel's
// dots the darker, a thin line still plainly visible. Paper is skipped eight bytes at a time.
QImage Shrunk(const QImage& picture, const QRect& part, int step) {
  const int width = (part.width() + step - 1) / step;
  const int height = (part.height() + step - 1) / step;
  QImage shrunk(width, height, QImage::Format_Grayscale8);
  std::vector<int> ink(static_cast<std::size_t>(width));
  const int firstByte = part.left() / 8;
  const int lastByte = (part.right()) / 8;
  for (int row = 0; row < height; ++row) {
    std::fill(ink.begin(), ink.end(), 0);
    const int top = part.top() + row * step;
    const int bottom = std::min(part.bottom() + 1, top + step);
    for (int y = top; y < bottom; ++y) {
      const uchar* bits = picture.constScanLine(y);
      for (int byte = firstByte; byte <= lastByte; ++byte) {
        if (byte + 8 <= lastByte) {
          std::uint64_t eight = 0;
          std::memcpy(&eight, bits + byte, 8);
          if (eight == ~std::uint64_t{0}) {
            byte += 7;
            continue;
          }
        }
        if (bits[byte] == 0xff) {
          continue;
        }
        for (int bit = 0; bit < 8; ++bit) {
          const int x = byte * 8 + bit;
          if (x < part.left() || x > part.right() || (bits[byte] >> (7 - bit) & 1) != 0) {
            continue;
          }
          ++ink[static_cast<std::size_t>((x - part.left()) / step)];
        }
      }
    }
    uchar* out = shrunk.scanLine(row);
    const int dots = step * step;
    for (int column = 0; column < width; ++column) {
      out[column] = static_cast<uchar>(
          255 - std::min(255, ink[static_cast<std::size_t>(column)] * 4 * 255 / dots));
    }
  }
  return shrunk;
}

// Where each page lies on the overview, in dots of the pages: the ring's tiles at their places
// on the sheet, the tape's pages side by side; the ring's assembly page is not on it.
std::vector<QRect> OverviewPlaces(const TPreviewPages& result, const std::vector<QSize>& sizes,
                                  bool placed) {
  std::vector<QRect> rects;
  int next = 0;
  for (std::size_t k = 0; k < result.Pages.size(); ++k) {
    const TPreviewPage& page = result.Pages[k];
    if (placed) {
      rects.push_back(page.Placed ? QRect(page.Place, QSize(result.AreaWidth, result.AreaHeight))
                                  : QRect());
    } else {
      rects.emplace_back(QPoint(next, 0), sizes[k]);
      next += sizes[k].width() + kPageGap;
    }
  }
  return rects;
}

}  // namespace

std::mutex& SheetDrawingMutex() {
  static std::mutex mutex;
  return mutex;
}

TPreviewFrame FilePreviewFrame(const TExportOptions& options) {
  const TPageArea& area = options.FileArea;
  TPreviewFrame frame;
  frame.DotsPerInch = area.DotsPerInch;
  frame.Picture = QSize(PaperWidthDots(area.DotsPerInch, options.Paper),
                        PaperHeightDots(area.DotsPerInch, options.Paper));
  frame.Origin = QPoint(area.Origin.Left, area.Origin.Top);
  frame.AreaWidth = area.Width;
  frame.AreaHeight = area.Height;
  return frame;
}

TPreviewPages DrawPreviewPages(const TExportOptions& options, const TPreviewFrame& frame,
                               const std::atomic<bool>& cancel, const TPreviewProgress& progress,
                               long long pictureBudget) {
  TPreviewPages result;
  result.DotsPerInch = frame.DotsPerInch;
  result.Origin = frame.Origin;
  result.AreaWidth = frame.AreaWidth;
  result.AreaHeight = frame.AreaHeight;
  result.PictureSize = frame.Picture;
  const TPageOrigin origin{frame.Origin.x(), frame.Origin.y()};
  TExportOptions one = options;
  one.Copies = 1;
  auto recorded = std::make_shared<TRecordedJobs>();
  TRecordedJobs& jobs = *recorded;
  try {
    const std::lock_guard<std::mutex> drawing(SheetDrawingMutex());
    PrintSheet(one, jobs);
  } catch (const EPrinterError& error) {
    result.Problem = QString::fromStdString(error.what());
    return result;
  }
  if (jobs.AnyAbandoned() || jobs.Jobs().empty()) {
    result.Problem = QStringLiteral("Nothing was drawn.");
    return result;
  }
  const std::vector<int>& pages = jobs.Jobs().front().Pages;
  const int count = static_cast<int>(pages.size());
  result.Jobs = recorded;
  result.JobPages = pages;

  const std::vector<std::string> names = ScalePageNames(one, count);
  result.Sheets = count;
  bool placed = false;
  for (int k = 0; k < count; ++k) {
    TPreviewPage page;
    page.Name = QString::fromStdString(names[static_cast<std::size_t>(k)]);
    for (const TDrawOp& op : jobs.Page(pages[static_cast<std::size_t>(k)])) {
      if (op.Kind == TDrawOp::TKind::Place) {
        page.Placed = true;
        page.Place = QPoint(op.X1, op.Y1);
        break;
      }
    }
    placed = placed || page.Placed;
    result.Pages.push_back(std::move(page));
  }
  const QSize paper = frame.Picture;
  const std::vector<QRect> places =
      OverviewPlaces(result, std::vector<QSize>(pages.size(), paper), placed);
  QRect bounds;
  for (const QRect& rect : places) {
    bounds = bounds.united(rect);
  }
  const int step =
      std::max(1, (std::max(bounds.width(), bounds.height()) + kOverviewSide - 1) / kOverviewSide);
  result.OverviewStep = step;
  // A 3 m ring at 1200 dpi is over a gigabyte of pages: then each is drawn when it is shown.
  const long long pageBytes =
      static_cast<long long>((paper.width() + 31) / 32 * 4) * paper.height();
  const bool keep = pageBytes * count <= pictureBudget;

  // The pages side by side on the pool's threads, each drawn whole by its own bands; the
  // calling thread counts them as they are done.
  std::vector<QImage> shrunk(pages.size());
  std::vector<std::string> failures(pages.size());
  std::atomic<int> done{0};
  std::vector<int> indices(pages.size());
  for (int k = 0; k < count; ++k) {
    indices[static_cast<std::size_t>(k)] = k;
  }
  QFuture<void> drawing = QtConcurrent::map(indices, [&](int k) {
    const auto at = static_cast<std::size_t>(k);
    if (cancel.load()) {
      return;
    }
    try {
      QImage picture = PagePicture(jobs, pages[at], frame.DotsPerInch, frame.Picture, origin,
                                   {frame.AreaWidth, frame.AreaHeight});
      if (!places[at].isEmpty()) {
        shrunk[at] = Shrunk(
            picture, placed ? QRect(result.Origin, places[at].size()) : picture.rect(), step);
      }
      if (keep) {
        result.Pages[at].Picture = std::move(picture);
      }
    } catch (const EPrinterError& error) {
      failures[at] = error.what();
    }
    ++done;
  });
  // Page by page: the count reported as it grows, a cancel taking the pages not yet begun.
  int reported = 0;
  while (!drawing.isFinished()) {
    QThread::msleep(10);
    if (cancel.load()) {
      drawing.cancel();
    }
    if (const int now = done.load(); progress && now != reported) {
      progress(now, count);
      reported = now;
    }
  }
  drawing.waitForFinished();
  if (progress && done.load() != reported) {
    progress(done.load(), count);
  }
  if (cancel.load()) {
    result.Cancelled = true;
    result.Pages.clear();
    return result;
  }
  for (const std::string& failure : failures) {
    if (!failure.empty()) {
      result.Pages.clear();
      result.Problem = QString::fromStdString(failure);
      return result;
    }
  }
  result.Overview = QImage((bounds.width() + step - 1) / step, (bounds.height() + step - 1) / step,
                           QImage::Format_Grayscale8);
  result.Overview.fill(placed ? Qt::white : Qt::lightGray);
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (places[k].isEmpty()) {
      result.OverviewRects.emplace_back();
      continue;
    }
    // Where pages overlap, both print the same dots: the darker of the two is kept.
    const QPoint corner = (places[k].topLeft() - bounds.topLeft()) / step;
    const QImage& piece = shrunk[k];
    for (int y = 0; y < piece.height() && corner.y() + y < result.Overview.height(); ++y) {
      const uchar* from = piece.constScanLine(y);
      uchar* to = result.Overview.scanLine(corner.y() + y);
      for (int x = 0; x < piece.width() && corner.x() + x < result.Overview.width(); ++x) {
        uchar& dot = to[corner.x() + x];
        dot = placed ? std::min(dot, from[x]) : from[x];
      }
    }
    result.OverviewRects.emplace_back(corner, piece.size());
  }
  return result;
}

QImage DrawPreviewPage(const TPreviewPages& pages, int page) {
  const int dotsPerInch = pages.DotsPerInch;
  return PagePicture(*pages.Jobs, pages.JobPages.at(static_cast<std::size_t>(page)), dotsPerInch,
                     pages.PictureSize, {pages.Origin.x(), pages.Origin.y()},
                     {pages.AreaWidth, pages.AreaHeight});
}
