#pragma once
// Pages of a PDF file as black-and-white dots, without smoothing, and the runs of
// ink along a row or a column of them.

#include <cstdint>
#include <string>
#include <vector>

class PageRaster {
 public:
  PageRaster() = default;
  PageRaster(int width, int height, std::vector<std::uint8_t> packedRows);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0; }
  // False outside the page.
  bool Ink(int x, int y) const;
  // A row of bits per line, most significant bit first, each row whole bytes.
  const std::vector<std::uint8_t>& PackedRows() const { return bits_; }
  // Whether two rasters have the same size and the same dots.
  bool operator==(const PageRaster& other) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<std::uint8_t> bits_;  // a row of bits per line, most significant bit first
};

// Page `page` (from 1) of a PDF at dotsPerInch, without smoothing; an empty raster, with the
// reason in *error, if pdftoppm fails.
PageRaster RasterizePdfPage(const std::string& pdf, int page, int dotsPerInch, std::string* error);

// A stretch of consecutive ink dots.
struct InkRun {
  int first = 0;
  int last = 0;
  double Middle() const { return (first + last) / 2.0; }
  int Length() const { return last - first + 1; }
};

// The runs of ink in column x from row top to row bottom (both included), and in row y.
std::vector<InkRun> ColumnRuns(const PageRaster& raster, int x, int top, int bottom);
std::vector<InkRun> RowRuns(const PageRaster& raster, int y, int left, int right);
// The run in the list whose middle is nearest to `near`; nullptr when farther than `within`.
const InkRun* NearestRun(const std::vector<InkRun>& runs, double near, double within);

// Where the calibration sheet's square outline lies on a page, in dots from the page's corner;
// left and top are -1 on a blank page.
struct CalibrationSquare {
  int left = -1;
  int top = -1;
  int width = 0;
  int height = 0;
};
CalibrationSquare FindCalibrationSquare(const PageRaster& page);
