#pragma once
// Internal to the platform: a job for a printer as pictures of its own dots. Each page is drawn
// as the page pictures are, one bit a dot of the job's grid, over the printable area that the
// geometry gives, and written into a PDF at one picture dot a printer dot; the PDF goes to the
// sink when the job ends well; or, where the geometry names the printer's raster, written as
// that raster. A page's drawing is held only until the next page begins.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DotPagesPdf.h"
#include "DotPagesRaster.h"
#include "PdfSink.h"
#include "Surface.h"

class TDotPagesSurface : public TSurface {
 public:
  TDotPagesSurface(const std::string& title, const TDotPageGeometry& geometry,
                   std::unique_ptr<TPdfSink> sink);
  ~TDotPagesSurface() override;
  TDotPagesSurface(const TDotPagesSurface&) = delete;
  TDotPagesSurface& operator=(const TDotPagesSurface&) = delete;

  void NewPage() override;
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override;
  void Finish() override;
  void Abandon() noexcept override;

 private:
  void WritePage();

  std::string title_;
  TDotPageGeometry geometry_;
  std::unique_ptr<TPdfSink> sink_;
  void Write(const void* bytes, std::size_t size);

  std::optional<TDotPagesPdf> pdf_;        // the pages as a picture PDF, or
  std::optional<TDotPagesRaster> raster_;  // as the printer's own raster
  std::vector<std::function<void(TSurface&)>> page_;
  int pages_ = 0;
  bool ended_ = false;
};
