#include "ReversedPagesSurface.h"

#include <utility>

TReversedPagesSurface::TReversedPagesSurface(std::unique_ptr<TSurface> surface)
    : TDrawListSurface(pages_), surface_(std::move(surface)) {}

void TReversedPagesSurface::Finish() {
  // The surface underneath began with its first page.
  pages_.ReplayReversed(*surface_);
  surface_->Finish();
}

void TReversedPagesSurface::Abandon() noexcept {
  surface_->Abandon();
}
