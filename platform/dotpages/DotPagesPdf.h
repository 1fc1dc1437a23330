#pragma once
// Internal to the platform: a PDF whose pages are pictures of one bit a dot, each placed at
// exactly one picture dot a printer dot, so that whoever rasterises the page (CUPS's filters, a
// printer's own PDF interpreter) has no dot left to decide. Plain C++ and zlib.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct cups_page_header2_s;  // libcups's raster page header (DotPagesRaster.h)

// Where a page's picture lies on its paper.
struct TDotPageGeometry {
  double PaperWidth = 0;  // points, as the printer describes its paper
  double PaperLength = 0;
  int DotsPerInch = 0;
  int Left = 0;  // the picture's corner, in dots from the paper's top-left corner
  int Top = 0;
  int Width = 0;  // the picture, in dots
  int Height = 0;
  // How far, in dots, the picture's edges lie inside its whole dots on each axis: the near edge
  // by Inset, the far edge by Shrink less Inset (DotPagesPdf.cpp says why).
  double InsetX = 0.25;
  double InsetY = 0.25;
  double ShrinkX = 0.5;
  double ShrinkY = 0.5;
  // The printer's own PWG raster type ("black_1", "sgray_8") where the pages go to it as its
  // raster (DotPagesRaster.h), on the paper of that name; empty for a picture PDF.
  std::string Raster = {};
  std::string Media = {};
  bool AppleRaster = false;  // that raster written as Apple raster (URF), as AirPrint takes it
  // Where the pages go to the queue's driver as CUPS raster instead: the page header that the
  // driver's description asks for the job.
  std::shared_ptr<const cups_page_header2_s> DriverHeader = {};
  bool DriverPwg = false;  // written as PWG raster, for a driver that hands PWG raster on
};

class TDotPagesPdf {
 public:
  // Takes the file's bytes in order; raises EPrinterError when they cannot be written.
  using TWriter = std::function<void(const void* bytes, std::size_t size)>;
  // Row y of a page's picture, from the top: one bit a dot, most significant first, 1 for
  // paper and 0 for ink.
  using TRows = std::function<const unsigned char*(int y)>;

  explicit TDotPagesPdf(TWriter write);
  void AddPage(const TDotPageGeometry& page, const TRows& rows);
  // Writes the page tree and the file's end; no page may follow.
  void Finish();

 private:
  void Write(const std::string& text);
  void Write(const void* bytes, std::size_t size);
  int BeginObject(int number = 0);
  void EndObject();

  TWriter write_;
  std::size_t written_ = 0;
  std::vector<std::size_t> offsets_;  // by object number less one; 0 while not yet written
  std::vector<int> pages_;
};
