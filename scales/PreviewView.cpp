/*
 * Shows a set of ready page pictures in a widget, either the assembled sheet with its page
 * outlines or one page by itself. The setters store their value and go through Resize, which
 * settles the widget's size and asks for a repaint. Painting, hit testing and the size hint share
 * Shown for the picture, Scale for its magnification and Offset for its centring, so a click lands
 * on what was painted. The pages are shared and read-only here, and the chosen page index selects
 * between the two views.
 */
#include "PreviewView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

PreviewView::PreviewView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Preview"));
}

// A page index past the end of the new set falls back to the assembled sheet; one that still fits
// is kept, so redrawn pages don't throw the user off the page in view.
void PreviewView::SetPages(std::shared_ptr<const TPreviewPages> pages) {
  pages_ = std::move(pages);
  if (pages_ == nullptr || page_ >= static_cast<int>(pages_->Pages.size())) {
    page_ = -1;
  }
  Resize();
}

void PreviewView::ShowPage(int page) {
  page_ = page;
  Resize();
}

void PreviewView::SetZoom(TPreviewZoom zoom) {
  zoom_ = zoom;
  Resize();
}

void PreviewView::SetScreenDotsPerInch(double dotsPerInch) {
  screenDotsPerInch_ = dotsPerInch;
  Resize();
}

void PreviewView::Resize() {
  // Fitted, the scroll area sizes the view; zoomed, the view takes the picture's size.
  if (zoom_ != TPreviewZoom::Fit) {
    resize(sizeHint());
  }
  // The size hint depends on the picture and the zoom, so layouts must be told to ask for it
  // again.
  updateGeometry();
  update();
}

const QImage* PreviewView::Shown() const {
  if (pages_ == nullptr) {
    return nullptr;
  }
  if (page_ >= 0 && page_ < static_cast<int>(pages_->Pages.size())) {
    const QImage& picture = pages_->Pages[static_cast<std::size_t>(page_)].Picture;
    // A page kept without its picture gives null, not the overview: the view then paints nothing
    // and Scale falls back to 1.
    return picture.isNull() ? nullptr : &picture;
  }
  return pages_->Overview.isNull() ? nullptr : &pages_->Overview;
}

double PreviewView::Scale() const {
  const QImage* shown = Shown();
  if (shown == nullptr) {
    return 1;
  }
  // A pixel of the overview is several dots of the pages.
  const double dots = page_ >= 0 ? 1 : pages_->OverviewStep;
  const double ratio = devicePixelRatioF();
  switch (zoom_) {
    case TPreviewZoom::Fit: {
      // The smaller ratio keeps the whole picture visible. It is taken from the shown picture's
      // own pixels, so the overview's step plays no part.
      return std::min(width() / static_cast<double>(shown->width()),
                      height() / static_cast<double>(shown->height()));
    }
    case TPreviewZoom::DotToPixel:
      return dots / ratio;
    case TPreviewZoom::TrueSize:
      // With 600 dots an inch on the pages, 96 on the screen and a pixel ratio of 1, the scale is
      // 96 / 600 = 0.16, so an inch of 600 dots takes 96 pixels.
      return dots * screenDotsPerInch_ / ratio / pages_->DotsPerInch;
  }
  return 1;
}

QSize PreviewView::sizeHint() const {
  const QImage* shown = Shown();
  if (shown == nullptr || zoom_ == TPreviewZoom::Fit) {
    return {400, 400};
  }
  const double scale = Scale();
  return {std::max(1, static_cast<int>(shown->width() * scale + 0.5)),
          std::max(1, static_cast<int>(shown->height() * scale + 0.5))};
}

QPoint PreviewView::Offset() const {
  const QImage* shown = Shown();
  if (shown == nullptr) {
    return {};
  }
  const double scale = Scale();
  const int w = static_cast<int>(shown->width() * scale + 0.5);
  const int h = static_cast<int>(shown->height() * scale + 0.5);
  // A picture larger than the widget starts at its corner instead of at a negative offset.
  return {std::max(0, (width() - w) / 2), std::max(0, (height() - h) / 2)};
}

int PreviewView::PageAt(QPoint point) const {
  if (pages_ == nullptr || page_ >= 0) {
    return -1;
  }
  const double scale = Scale();
  const QPointF at = QPointF(point - Offset()) / scale;
  // Searched from the last outline back, because paintEvent draws them in ascending order and the
  // later one lies on top where two overlap.
  for (std::size_t k = pages_->OverviewRects.size(); k-- > 0;) {
    if (pages_->OverviewRects[k].contains(at.toPoint())) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

void PreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage* shown = Shown();
  if (shown == nullptr) {
    return;
  }
  const double scale = Scale();
  const QPoint offset = Offset();
  const QRectF target(offset, QSizeF(shown->width() * scale, shown->height() * scale));
  // At one dot a device pixel the dots are copied as they are; smaller, they are averaged.
  const double devicePixels = scale * devicePixelRatioF();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixels < 1);
  painter.drawImage(target, *shown);
  if (page_ >= 0) {
    return;
  }
  // The pages' outlines and names over the assembled sheet, in the desktop's highlight.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QColor highlight = palette().color(QPalette::Highlight);
  painter.setPen(QPen(highlight, 1));
  QFont font = painter.font();
  for (std::size_t k = 0; k < pages_->OverviewRects.size(); ++k) {
    const QRect& rect = pages_->OverviewRects[k];
    if (rect.isEmpty()) {
      continue;
    }
    const QRectF on(QPointF(offset) + QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale);
    painter.drawRect(on);
    // A twelfth of the outline's height, within limits: 240 pixels high gives 20, while 60 gives 8
    // and 600 gives 28.
    font.setPixelSize(std::clamp(static_cast<int>(on.height() / 12), 8, 28));
    painter.setFont(font);
    painter.drawText(on.adjusted(4, 4, -4, -4), Qt::AlignRight | Qt::AlignBottom,
                     pages_->Pages[k].Name);
  }
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
  const int page = PageAt(event->position().toPoint());
  if (page >= 0) {
    emit PageClicked(page);
  }
  QWidget::mousePressEvent(event);
}

void PreviewView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();
}
