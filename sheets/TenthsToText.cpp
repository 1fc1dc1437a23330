#include "TenthsToText.h"

#include <charconv>

std::string TenthsToText(int position) {
  const long double value = position * 0.1L;
  // to_chars always writes a decimal point, whatever locale the C library was given.
  char digits[64];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
  std::string text(digits, written.ptr);
  if (text.size() < 6) {
    text.insert(0, 6 - text.size(), ' ');
  }
  return text.substr(0, 6);
}
