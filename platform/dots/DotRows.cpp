/*
 * Holds a block of page rows as packed bits and paints runs of dots into it, taking top_ off a
 * page row's number to find the stored row. Restart reuses the same memory for another part of the
 * page.
 */
#include "DotRows.h"

#include <algorithm>
#include <cstring>

TDotRows::TDotRows(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      rowBytes_((width_ + 7) / 8),
      bits_(static_cast<std::size_t>(rowBytes_) * static_cast<std::size_t>(height_), 0xff) {}

void TDotRows::Restart(int top) {
  top_ = top;
  std::fill(bits_.begin(), bits_.end(), static_cast<unsigned char>(0xff));
}

void TDotRows::Paint(int y, int x1, int x2, bool ink) {
  if (y < top_ || y >= top_ + height_) {
    return;
  }
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_);
  if (x1 >= x2) {
    return;
  }
  unsigned char* row = bits_.data() + static_cast<std::size_t>(y - top_) * rowBytes_;
  const int firstByte = x1 / 8;
  const int lastByte = (x2 - 1) / 8;
  // The bits of dots x1.. in the first byte and ..x2-1 in the last, most significant first.
  const auto head = static_cast<unsigned char>(0xffu >> (x1 % 8));
  // Dots 3 to 12 give head 0x1f for byte 0 and tail 0xf8 for byte 1; where both ends share a byte,
  // only the bits in both masks are painted.
  const auto tail = static_cast<unsigned char>(0xffu << (7 - (x2 - 1) % 8));
  const auto apply = [ink](unsigned char& byte, unsigned char mask) {
    byte = static_cast<unsigned char>(ink ? byte & ~mask : byte | mask);
  };
  if (firstByte == lastByte) {
    apply(row[firstByte], static_cast<unsigned char>(head & tail));
    return;
  }
  apply(row[firstByte], head);
  if (lastByte - firstByte > 1) {
    std::memset(row + firstByte + 1, ink ? 0x00 : 0xff,
                static_cast<std::size_t>(lastByte - firstByte - 1));
  }
  apply(row[lastByte], tail);
}

bool TDotRows::Ink(int x, int y) const {
  // Needed before Row, which does no range check of its own.
  if (x < 0 || x >= width_ || y < top_ || y >= top_ + height_) {
    return false;
  }
  return (Row(y)[x / 8] >> (7 - x % 8) & 1) == 0;
}
