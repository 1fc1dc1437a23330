#pragma once
// Internal to the platform: a job whose pages reach the surface underneath last page first
// ("Reverse" in the print dialog). The pages are held until the job ends, then drawn in
// reverse order; an abandoned job draws nothing.

#include <functional>
#include <memory>
#include <vector>

#include "Surface.h"

class TReversedPagesSurface : public TSurface {
 public:
  explicit TReversedPagesSurface(std::unique_ptr<TSurface> surface);

  void NewPage() override;
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override;
  void Finish() override;
  void Abandon() noexcept override;

 private:
  using TPage = std::vector<std::function<void(TSurface&)>>;
  std::unique_ptr<TSurface> surface_;
  std::vector<TPage> pages_;
};
