#include "PdfRaster.h"

#include <cmath>
#include <cstdio>
#include <utility>

PageRaster::PageRaster(int width, int height, std::vector<std::uint8_t> packedRows)
    : width_(width), height_(height), stride_((width + 7) / 8), bits_(std::move(packedRows)) {}

bool PageRaster::Ink(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return false;
  }
  return (bits_[static_cast<std::size_t>(y) * stride_ + x / 8] >> (7 - x % 8)) & 1;
}

namespace {

// The header of a binary PBM: "P4", width, height, each after white space or a comment.
bool ReadNumber(FILE* in, int* value) {
  int c = std::fgetc(in);
  while (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '#') {
    if (c == '#') {
      while (c != '\n' && c != EOF) {
        c = std::fgetc(in);
      }
    }
    c = std::fgetc(in);
  }
  if (c < '0' || c > '9') {
    return false;
  }
  *value = 0;
  while (c >= '0' && c <= '9') {
    *value = *value * 10 + (c - '0');
    c = std::fgetc(in);
  }
  return true;  // the one white-space character after the height ends the header
}

}  // namespace

PageRaster RasterizePdfPage(const std::string& pdf, int page, int dotsPerInch, std::string* error) {
  const std::string command = "pdftoppm -r " + std::to_string(dotsPerInch) + " -f " +
                              std::to_string(page) + " -l " + std::to_string(page) +
                              " -mono -aa no -aaVector no -singlefile '" + pdf + "' 2>/dev/null";
  FILE* in = popen(command.c_str(), "r");
  if (in == nullptr) {
    *error = "cannot run pdftoppm";
    return {};
  }
  int width = 0;
  int height = 0;
  const bool header = std::fgetc(in) == 'P' && std::fgetc(in) == '4' && ReadNumber(in, &width) &&
                      ReadNumber(in, &height);
  std::vector<std::uint8_t> bits;
  if (header) {
    bits.resize(static_cast<std::size_t>((width + 7) / 8) * height);
    bits.resize(std::fread(bits.data(), 1, bits.size(), in));
  }
  const int status = pclose(in);
  if (!header || status != 0 || bits.size() != static_cast<std::size_t>((width + 7) / 8) * height) {
    *error = "pdftoppm could not turn page " + std::to_string(page) + " of " + pdf +
             " into dots (exit status " + std::to_string(status) + ")";
    return {};
  }
  return PageRaster(width, height, std::move(bits));
}

namespace {

template <class InkAt>
std::vector<InkRun> Runs(int from, int to, InkAt inkAt) {
  std::vector<InkRun> runs;
  bool inside = false;
  for (int i = from; i <= to; ++i) {
    const bool ink = inkAt(i);
    if (ink && !inside) {
      runs.push_back({i, i});
    } else if (ink) {
      runs.back().last = i;
    }
    inside = ink;
  }
  return runs;
}

}  // namespace

std::vector<InkRun> ColumnRuns(const PageRaster& raster, int x, int top, int bottom) {
  return Runs(top, bottom, [&](int y) { return raster.Ink(x, y); });
}

std::vector<InkRun> RowRuns(const PageRaster& raster, int y, int left, int right) {
  return Runs(left, right, [&](int x) { return raster.Ink(x, y); });
}

const InkRun* NearestRun(const std::vector<InkRun>& runs, double near, double within) {
  const InkRun* best = nullptr;
  for (const InkRun& run : runs) {
    if (best == nullptr || std::fabs(run.Middle() - near) < std::fabs(best->Middle() - near)) {
      best = &run;
    }
  }
  return best != nullptr && std::fabs(best->Middle() - near) <= within ? best : nullptr;
}

CalibrationSquare FindCalibrationSquare(const PageRaster& page) {
  CalibrationSquare square;
  for (int y = 0; y < page.Height() && square.top < 0; ++y) {
    const std::vector<InkRun> row = RowRuns(page, y, 0, page.Width() - 1);
    if (!row.empty()) {
      square.top = y;
      square.left = row.front().first;
    }
  }
  if (square.top < 0) {
    return square;
  }
  // Just inside the outline's corner, clear of the text.
  const std::vector<InkRun> across = RowRuns(page, square.top + 10, 0, page.Width() - 1);
  const std::vector<InkRun> down = ColumnRuns(page, square.left + 10, 0, page.Height() - 1);
  if (!across.empty() && !down.empty()) {
    square.width = across.back().last - across.front().first + 1;
    square.height = down.back().last - down.front().first + 1;
  }
  return square;
}
