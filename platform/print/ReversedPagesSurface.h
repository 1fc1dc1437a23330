#pragma once
// Internal to the platform: a job whose pages reach the surface underneath last page first
// ("Reverse" in the print dialog). The pages are held in a draw list until the job ends, then
// drawn in reverse order; an abandoned job draws nothing.

#include <memory>

#include "DrawList.h"

class TReversedPagesSurface : public TDrawListSurface {
 public:
  explicit TReversedPagesSurface(std::unique_ptr<TSurface> surface);
  void Finish() override;
  void Abandon() noexcept override;

 private:
  std::unique_ptr<TSurface> surface_;
  TDrawList pages_;
};
