#pragma once
// The preview's picture: the assembled sheet with its pages' outlines and names, or one page
// alone, at a chosen zoom. Paints ready pictures only; the pages are drawn elsewhere, off the
// interface thread. Pages stay black on white whatever the desktop's palette.

#include <QImage>
#include <QWidget>
#include <memory>

#include "PreviewPages.h"

enum class TPreviewZoom {
  Fit,         // the whole picture in the view
  DotToPixel,  // one dot of the pages a pixel of the screen
  TrueSize,    // a millimetre of paper a millimetre of the screen
};

class PreviewView : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewView(QWidget* parent = nullptr);

  void SetPages(std::shared_ptr<const TPreviewPages> pages);
  const TPreviewPages* Pages() const { return pages_.get(); }
  // -1 for the assembled sheet, else the page's index.
  void ShowPage(int page);
  int ShownPage() const { return page_; }
  void SetZoom(TPreviewZoom zoom);
  TPreviewZoom Zoom() const { return zoom_; }
  // The screen's true dots per inch, as the user measured them; for the true-size zoom.
  void SetScreenDotsPerInch(double dotsPerInch);
  // The size the picture takes at the zoom, for the scroll area around it.
  QSize sizeHint() const override;
  // The page at a point of the widget in the assembled view, or -1.
  int PageAt(QPoint point) const;

 signals:
  void PageClicked(int page);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Resize();
  double Scale() const;  // logical pixels a pixel of the shown picture
  const QImage* Shown() const;
  QPoint Offset() const;  // the picture's corner in the widget

  std::shared_ptr<const TPreviewPages> pages_;
  int page_ = -1;
  TPreviewZoom zoom_ = TPreviewZoom::Fit;
  double screenDotsPerInch_ = 96;
};
