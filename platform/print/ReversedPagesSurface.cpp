#include "ReversedPagesSurface.h"

#include <utility>

TReversedPagesSurface::TReversedPagesSurface(std::unique_ptr<TSurface> surface)
    : surface_(std::move(surface)), pages_(1) {}

void TReversedPagesSurface::NewPage() {
  pages_.emplace_back();
}

void TReversedPagesSurface::Rectangle(int x1, int y1, int x2, int y2, int penWidth) {
  pages_.back().push_back([=](TSurface& surface) { surface.Rectangle(x1, y1, x2, y2, penWidth); });
}

void TReversedPagesSurface::Line(int x1, int y1, int x2, int y2, int penWidth) {
  pages_.back().push_back([=](TSurface& surface) { surface.Line(x1, y1, x2, y2, penWidth); });
}

void TReversedPagesSurface::Text(int x, int y, const std::string& text, const TTextStyle& style) {
  pages_.back().push_back([=](TSurface& surface) { surface.Text(x, y, text, style); });
}

void TReversedPagesSurface::Finish() {
  // The surface underneath began with its first page.
  for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
    if (page != pages_.rbegin()) {
      surface_->NewPage();
    }
    for (const auto& draw : *page) {
      draw(*surface_);
    }
  }
  pages_.clear();
  surface_->Finish();
}

void TReversedPagesSurface::Abandon() noexcept {
  pages_.clear();
  surface_->Abandon();
}
