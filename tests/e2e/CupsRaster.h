#pragma once
// CUPS raster as a printer receives it (version 1, 2 and 3 streams, either byte order; PWG
// raster is version 2; Apple raster, URF, as AirPrint printers take it): each page's header and
// its dots, turned into ink or paper whatever the colour space.

#include <cstdint>
#include <string>
#include <vector>

struct CupsRasterPage {
  int resolutionX = 0;  // dots per inch
  int resolutionY = 0;
  int pageWidth = 0;  // points, as the printing system rendered the page
  int pageLength = 0;
  int marginLeft = 0;  // points: where the raster's first dot lies on the paper
  int marginBottom = 0;
  int width = 0;  // dots
  int height = 0;
  int bitsPerColor = 0;
  int bitsPerPixel = 0;
  int colorSpace = 0;             // CUPS's number: 0 W, 1 RGB, 3 K, 6 CMYK, 18 sW, 19 sRGB ...
  std::vector<std::uint8_t> ink;  // width x height, 1 where the dot is inked

  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           ink[static_cast<std::size_t>(y) * width + x] != 0;
  }
  // "W", "K", "sGray", "RGB", "sRGB", "CMYK", or the number.
  std::string ColorSpaceName() const;
};

// The pages of a raster stream; empty, with the reason in *error, when it cannot be read.
std::vector<CupsRasterPage> ReadCupsRaster(const std::string& file, std::string* error);
