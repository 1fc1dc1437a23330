/*
 * Writes pages of one-bit rows as a raster stream through libcups, passing the bytes to the
 * owner's writer. AddPage takes one of two paths: with a driver's header it goes to AddDriverPage,
 * which scales and shifts the picture onto the printable area; without one it builds a PWG header
 * for the whole paper. Either way the stream opens at the first page, and a page is its header and
 * then cupsHeight lines, begun as paper with ink put in. A writer's exception waits in failure_
 * until libcups has returned and Check raises it.
 */
#include "DotPagesRaster.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PrinterError.h"

namespace {

// Eight dots of a picture's byte as eight bytes, 0xff where its bit is 1.
struct TByteDots {
  unsigned char Dots[256][8];
  TByteDots() : Dots() {
    for (int byte = 0; byte < 256; ++byte) {
      for (int bit = 0; bit < 8; ++bit) {
        Dots[byte][bit] = (byte & (0x80 >> bit)) != 0 ? 0xff : 0x00;
      }
    }
  }
};

// A picture's row of count dots (1 paper) into a line already paper, from dot offset on: one
// byte a dot where wide, else one bit; ink 1 where inkIsOne, else 0.
void CopyRow(const unsigned char* dots, int count, unsigned char* line, int offset, bool wide,
             bool inkIsOne) {
  static const TByteDots kByteDots;
  const int bytes = (count + 7) / 8;
  for (int i = 0; i < bytes; ++i) {
    const int valid = std::min(8, count - 8 * i);
    // The last byte may be part full: with count 13 its valid is 5 and the mask 0xf8. Unused bits
    // at 0 would otherwise read as ink.
    const auto mask = static_cast<unsigned char>(0xff << (8 - valid));
    const auto ink = static_cast<unsigned char>(~dots[i] & mask);
    if (ink == 0) {
      continue;
    }
    const int at = offset + 8 * i;
    if (wide) {
      const unsigned char* expanded = kByteDots.Dots[ink];
      unsigned char* out = line + at;
      for (int bit = 0; bit < valid; ++bit) {
        if (expanded[bit] != 0) {
          out[bit] = inkIsOne ? 0xff : 0x00;
        }
      }
      continue;
    }
    // A picture byte that starts inside a line byte is split over two: at 13 has shift 5, so ink
    // 0xff puts 0x07 into byte 1 and 0xf8 into byte 2.
    const int shift = at & 7;
    unsigned char* out = line + (at >> 3);
    const auto high = static_cast<unsigned char>(ink >> shift);
    const auto low = static_cast<unsigned char>(shift == 0 ? 0 : ink << (8 - shift));
    if (inkIsOne) {
      out[0] |= high;
      // When no ink spills over, the next byte is left alone; it may lie past the end of the line.
      if (low != 0) {
        out[1] |= low;
      }
    } else {
      out[0] &= static_cast<unsigned char>(~high);
      if (low != 0) {
        out[1] &= static_cast<unsigned char>(~low);
      }
    }
  }
}

}  // namespace

TDotPagesRaster::TDotPagesRaster(TWriter write, std::string type, std::string media, bool apple)
    : write_(std::move(write)), type_(std::move(type)), media_(std::move(media)), apple_(apple) {}

TDotPagesRaster::TDotPagesRaster(TWriter write, cups_page_header2_t header, bool pwg)
    : write_(std::move(write)), header_(header), pwg_(pwg) {}

bool TDotPagesRaster::BlackInkHeader(cups_page_header2_t& header, int dotsPerInch) {
  // The remainder test keeps AddDriverPage's dot sizes whole: 600 over 300 passes as 2, 600 over
  // 400 leaves 200 and is refused. A refused header is left unchanged.
  if (dotsPerInch <= 0 || header.HWResolution[0] == 0 || header.HWResolution[1] == 0 ||
      header.HWResolution[0] % static_cast<unsigned>(dotsPerInch) != 0 ||
      header.HWResolution[1] % static_cast<unsigned>(dotsPerInch) != 0 || header.cupsWidth == 0 ||
      header.cupsHeight == 0) {
    return false;
  }
  const cups_cspace_t space = header.cupsColorSpace;
  const bool oneColour =
      space == CUPS_CSPACE_W || space == CUPS_CSPACE_SW || space == CUPS_CSPACE_K;
  if (!oneColour || header.cupsNumColors > 1 ||
      (header.cupsBitsPerColor != 1 && header.cupsBitsPerColor != 8)) {
    // Black ink asked of a colour model: eight-bit grey, as CUPS's own rasteriser gives the
    // driver for a monochrome job.
    header.cupsColorSpace = CUPS_CSPACE_SW;
    header.cupsBitsPerColor = 8;
  }
  header.cupsColorOrder = CUPS_ORDER_CHUNKED;
  header.cupsNumColors = 1;
  header.cupsBitsPerPixel = header.cupsBitsPerColor;
  // Rounded up to whole bytes: 4961 dots of one bit take 621. AddDriverPage sizes its line buffer
  // by this, so it must follow the final depth.
  header.cupsBytesPerLine = (header.cupsWidth * header.cupsBitsPerPixel + 7) / 8;
  // The paper in whole points, rounded as CUPS's rasteriser gives them (libcups cuts off).
  header.PageSize[0] = static_cast<unsigned>(std::lround(header.cupsPageSize[0]));
  header.PageSize[1] = static_cast<unsigned>(std::lround(header.cupsPageSize[1]));
  return true;
}

TDotPagesRaster::~TDotPagesRaster() {
  // Still open when Finish was not reached. What the writer throws during this close is caught in
  // Write and does not leave the destructor.
  if (raster_ != nullptr) {
    cupsRasterClose(raster_);
  }
}

ssize_t TDotPagesRaster::Write(void* context, unsigned char* bytes, size_t length) {
  // context is the pointer that Open gave to libcups, so the object must stay at one address while
  // the stream is open.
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

void TDotPagesRaster::Check() {
  // Taking the exception out clears failure_, so it is raised once. Callers check before raising
  // their own general message, so that the writer's reason is the one reported.
  if (failure_) {
    std::rethrow_exception(std::exchange(failure_, nullptr));
  }
}

void TDotPagesRaster::Open(cups_mode_t mode) {
  if (raster_ == nullptr) {
    raster_ = cupsRasterOpenIO(&TDotPagesRaster::Write, this, mode);
    Check();
    if (raster_ == nullptr) {
      throw EPrinterError("Not enough memory to write a page for the printer.");
    }
  }
}

void TDotPagesRaster::AddDriverPage(const TDotPageGeometry& page, const TRows& rows) {
  // Needs a header that BlackInkHeader has accepted: the divisions below rely on at least one
  // whole printer dot to a job's dot.
  cups_page_header2_t header = *header_;
  Open(pwg_ ? CUPS_RASTER_WRITE_PWG : CUPS_RASTER_WRITE_COMPRESSED);
  if (!cupsRasterWriteHeader2(raster_, &header)) {
    Check();
    throw EPrinterError("Could not write a page for the printer.");
  }
  const int across = static_cast<int>(header.HWResolution[0]) / page.DotsPerInch;
  const int down = static_cast<int>(header.HWResolution[1]) / page.DotsPerInch;
  // The raster's first dot: the printable corner, to the nearest printer dot.
  const int left = static_cast<int>(
      std::lround(header.cupsImagingBBox[0] * static_cast<double>(header.HWResolution[0]) / 72));
  // The box is measured from the paper's bottom, so the top margin is the length less its upper
  // edge: 842 less 824 is 18 points, 150 dots at 600 to the inch.
  const int top =
      static_cast<int>(std::lround((header.cupsPageSize[1] - header.cupsImagingBBox[3]) *
                                   static_cast<double>(header.HWResolution[1]) / 72));
  const bool wide = header.cupsBitsPerPixel == 8;
  // The picture's 1 is paper; in K a dot's 1 (or 255) is ink, in W and sGray it is paper.
  const bool inkIsOne = header.cupsColorSpace == CUPS_CSPACE_K;
  const unsigned char paper = inkIsOne ? 0x00 : 0xff;
  const int width = static_cast<int>(header.cupsWidth);
  const int height = static_cast<int>(header.cupsHeight);
  // A printer dot a job's dot, the picture on or past the raster's first dot: whole bytes at a
  // time. Otherwise dot by dot.
  const int offset = page.Left - left;
  // page.Left counts job dots and left printer dots, so offset has a meaning only where across is
  // 1. down may be larger, as rows are picked separately.
  const bool bytewise = across == 1 && offset >= 0;
  const int count = bytewise ? std::max(0, std::min(page.Width, width - offset)) : 0;
  std::vector<unsigned char> line(header.cupsBytesPerLine);
  for (int y = 0; y < height; ++y) {
    std::fill(line.begin(), line.end(), paper);
    const int row = (y + top) / down - page.Top;
    if (row >= 0 && row < page.Height && bytewise) {
      CopyRow(rows(row), count, line.data(), offset, wide, inkIsOne);
    } else if (row >= 0 && row < page.Height) {
      const unsigned char* dots = rows(row);
      // Bounds in raster dots, cut to the line: with page.Left 100, across 2 and left 150 the
      // picture begins at x 50, and column there is 200 / 2 - 100 = 0.
      const int first = std::max(0, page.Left * across - left);
      const int end = std::min(width, (page.Left + page.Width) * across - left);
      for (int x = first; x < end; ++x) {
        const int column = (x + left) / across - page.Left;
        if ((dots[column >> 3] & (0x80 >> (column & 7))) != 0) {
          continue;
        }
        if (wide) {
          line[static_cast<std::size_t>(x)] = static_cast<unsigned char>(~paper);
        } else {
          // Each dot is visited once and still holds paper, so flipping its bit makes ink in
          // either polarity.
          line[static_cast<std::size_t>(x >> 3)] ^= static_cast<unsigned char>(0x80 >> (x & 7));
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

void TDotPagesRaster::AddPage(const TDotPageGeometry& page, const TRows& rows) {
  if (header_) {
    AddDriverPage(page, rows);
    return;
  }
  constexpr double kHundredthsPerPoint = 2540.0 / 72.0;
  // The paper's name is tried first, then its size in hundredths of a millimetre: 595 points
  // become 20990.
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
  Open(apple_ ? CUPS_RASTER_WRITE_APPLE : CUPS_RASTER_WRITE_PWG);
  if (!cupsRasterWriteHeader2(raster_, &header)) {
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
      // Only the right edge is cut here, so page.Left must not be negative.
      for (int x = 0; x < page.Width && page.Left + x < width; ++x) {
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
    // raster_ is emptied before the close, so the destructor does not close it again even when
    // Check raises.
    cupsRasterClose(std::exchange(raster_, nullptr));
    Check();
  }
}
