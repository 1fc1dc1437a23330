#pragma once
// Internal to the platform: pages of one bit a dot as the printer's own raster, so that no
// rasteriser stands between the program's dots and the printer's. libcups writes the stream:
// PWG raster (or Apple raster, URF) for a driverless printer, each page the whole paper from its
// corner; CUPS raster
// for a driver that takes it, each page its printable area as the driver's header asks.

#include <cups/raster.h>

#include <exception>
#include <optional>
#include <string>

#include "DotPagesPdf.h"

class TDotPagesRaster {
 public:
  using TWriter = TDotPagesPdf::TWriter;
  using TRows = TDotPagesPdf::TRows;

  // type: the printer's PWG raster type, "black_1" or "sgray_8"; media: the paper's name in
  // the description ("A4"), else its size is looked up. Written as Apple raster where apple.
  TDotPagesRaster(TWriter write, std::string type, std::string media, bool apple = false);
  // CUPS raster with the driver's page header for every page; PWG raster where pwg.
  TDotPagesRaster(TWriter write, cups_page_header2_t header, bool pwg);

  // Makes the driver's header one a job of black ink at that many dots per inch can be written
  // in: one colour of 1 or 8 bits (eight-bit grey where it asks for colour), whole printer dots
  // to a job's dot along each axis. False where its dots are no whole number of the job's.
  static bool BlackInkHeader(cups_page_header2_t& header, int dotsPerInch);
  ~TDotPagesRaster();
  TDotPagesRaster(const TDotPagesRaster&) = delete;
  TDotPagesRaster& operator=(const TDotPagesRaster&) = delete;

  void AddPage(const TDotPageGeometry& page, const TRows& rows);
  // Ends the stream; no page may follow.
  void Finish();

 private:
  static ssize_t Write(void* context, unsigned char* bytes, size_t length);
  void Check();
  void Open(cups_mode_t mode);
  void AddDriverPage(const TDotPageGeometry& page, const TRows& rows);

  TWriter write_;
  std::string type_;
  std::string media_;
  std::optional<cups_page_header2_t> header_;
  bool pwg_ = false;
  bool apple_ = false;
  cups_raster_t* raster_ = nullptr;
  std::exception_ptr failure_;
};
