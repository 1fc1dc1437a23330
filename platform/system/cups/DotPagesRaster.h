#pragma once
// Internal to the platform: pages of one bit a dot as PWG raster, each the whole paper with its
// first dot at the paper's corner: the raster a driverless printer takes itself, so that no
// rasteriser stands between the program's dots and the printer's. libcups writes the stream.

#include <cups/raster.h>

#include <exception>
#include <string>

#include "DotPagesPdf.h"

class TDotPagesRaster {
 public:
  using TWriter = TDotPagesPdf::TWriter;
  using TRows = TDotPagesPdf::TRows;

  // type: the printer's PWG raster type, "black_1" or "sgray_8"; media: the paper's name in
  // the description ("A4"), else its size is looked up.
  TDotPagesRaster(TWriter write, std::string type, std::string media);
  ~TDotPagesRaster();
  TDotPagesRaster(const TDotPagesRaster&) = delete;
  TDotPagesRaster& operator=(const TDotPagesRaster&) = delete;

  void AddPage(const TDotPageGeometry& page, const TRows& rows);
  // Ends the stream; no page may follow.
  void Finish();

 private:
  static ssize_t Write(void* context, unsigned char* bytes, size_t length);
  void Check();

  TWriter write_;
  std::string type_;
  std::string media_;
  cups_raster_t* raster_ = nullptr;
  std::exception_ptr failure_;
};
