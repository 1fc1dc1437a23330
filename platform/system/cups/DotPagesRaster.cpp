/*
 * Turns one-bit pages into a PWG raster stream: each page becomes a header and then full-paper
 * lines, with the picture placed at its Left and Top and white around it. libcups encodes the
 * stream and passes the bytes to the writer through a C callback, so what the writer throws is
 * parked in failure_ and raised again by Check. The first page opens the stream, and Finish closes
 * it.
 */
#include "DotPagesRaster.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PrinterError.h"

TDotPagesRaster::TDotPagesRaster(TWriter write, std::string type, std::string media)
    : write_(std::move(write)), type_(std::move(type)), media_(std::move(media)) {}

// Closes a stream that Finish did not reach; a write failure here stays in failure_, so the
// destructor does not throw.
TDotPagesRaster::~TDotPagesRaster() {
  if (raster_ != nullptr) {
    cupsRasterClose(raster_);
  }
}

ssize_t TDotPagesRaster::Write(void* context, unsigned char* bytes, size_t length) {
  auto* self = static_cast<TDotPagesRaster*>(context);
  // libcups is C: a failure goes back to it as -1 and is raised once it has returned.
  try {
    self->write_(bytes, length);
  } catch (...) {
    self->failure_ = std::current_exception();
    return -1;
  }
  return static_cast<ssize_t>(length);
}

// Clears failure_ as it rethrows, so one failure is raised once.
void TDotPagesRaster::Check() {
  if (failure_) {
    std::rethrow_exception(std::exchange(failure_, nullptr));
  }
}

void TDotPagesRaster::AddPage(const TDotPageGeometry& page, const TRows& rows) {
  // PWG sizes are in hundredths of a millimetre: 595 pt gives 20990.
  constexpr double kHundredthsPerPoint = 2540.0 / 72.0;
  pwg_media_t* media = pwgMediaForPPD(media_.c_str());
  if (media == nullptr) {
    media = pwgMediaForSize(static_cast<int>(std::lround(page.PaperWidth * kHundredthsPerPoint)),
                            static_cast<int>(std::lround(page.PaperLength * kHundredthsPerPoint)));
  }
  cups_page_header2_t header{};
  if (media == nullptr || !cupsRasterInitPWGHeader(&header, media, type_.c_str(), page.DotsPerInch,
                                                   page.DotsPerInch, "one-sided", nullptr)) {
    throw EPrinterError("The printer's raster cannot hold this page (" + type_ + ", " +
                        std::to_string(page.DotsPerInch) + " dpi).");
  }
  if (raster_ == nullptr) {
    raster_ = cupsRasterOpenIO(&TDotPagesRaster::Write, this, CUPS_RASTER_WRITE_PWG);
    Check();
    if (raster_ == nullptr) {
      throw EPrinterError("Not enough memory to write a page for the printer.");
    }
  }
  if (!cupsRasterWriteHeader2(raster_, &header)) {
    // The writer's own error, if there is one, goes before the general message.
    Check();
    throw EPrinterError("Could not write a page for the printer.");
  }
  const bool grey = header.cupsBitsPerPixel == 8;
  const int width = static_cast<int>(header.cupsWidth);
  const int height = static_cast<int>(header.cupsHeight);
  // The picture's 1 is paper: no ink in black_1 (0), white in sgray_8 (255).
  std::vector<unsigned char> line(header.cupsBytesPerLine);
  for (int y = 0; y < height; ++y) {
    std::fill(line.begin(), line.end(), grey ? 0xff : 0x00);
    const int row = y - page.Top;
    if (row >= 0 && row < page.Height) {
      const unsigned char* dots = rows(row);
      for (int x = 0; x < page.Width && page.Left + x < width; ++x) {
        // Dots are packed high bit first: x = 10 tests 0x20 in byte 1.
        if ((dots[x >> 3] & (0x80 >> (x & 7))) == 0) {
          const int dot = page.Left + x;
          if (grey) {
            line[static_cast<std::size_t>(dot)] = 0;
          } else {
            line[static_cast<std::size_t>(dot >> 3)] |=
                static_cast<unsigned char>(0x80 >> (dot & 7));
          }
        }
      }
    }
    if (cupsRasterWritePixels(raster_, line.data(), header.cupsBytesPerLine) !=
        header.cupsBytesPerLine) {
      Check();
      throw EPrinterError("Could not write a page for the printer.");
    }
  }
}

void TDotPagesRaster::Finish() {
  if (raster_ != nullptr) {
    // raster_ is emptied before Check can throw, so the destructor does not close the stream
    // twice.
    cupsRasterClose(std::exchange(raster_, nullptr));
    Check();
  }
}
