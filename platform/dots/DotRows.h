#pragma once
// A block of whole rows of a page's dots, one bit a dot: the picture that the band drawing
// fills and the page writers read. Plain C++.

#include <cstddef>
#include <vector>

// Rows Top() to Top() + Height() - 1 of a page Width() dots wide, each row RowBytes() bytes,
// most significant bit first, 1 for paper and 0 for ink, as the PNG and raster writers take them.
class TDotRows {
 public:
  TDotRows(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Top() const { return top_; }
  int RowBytes() const { return rowBytes_; }
  // Starts the block again as white paper, its first row at page row top.
  void Restart(int top);
  // Ink (or paper) over dots x1..x2-1 of page row y; what lies outside the block is dropped.
  void Paint(int y, int x1, int x2, bool ink);
  // Page row y, which must lie in the block.
  const unsigned char* Row(int y) const {
    return bits_.data() + static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(rowBytes_);
  }
  // True where page dot (x, y) of the block is ink; false outside the block.
  bool Ink(int x, int y) const;

 private:
  int width_;
  int height_;
  int rowBytes_;
  int top_ = 0;
  std::vector<unsigned char> bits_;
};
