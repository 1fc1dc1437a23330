#include "DecimalText.h"

#include <charconv>
#include <system_error>

std::string TrimmedDecimal(long double value, int decimals) {
  // Enough for any finite long double with as many decimals as a file needs.
  char text[5000 + 64];
  const auto [end, failed] =
      std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, decimals);
  std::string number(text, failed == std::errc() ? end : text);
  if (number.find('.') != std::string::npos) {
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
      number.pop_back();
    }
  }
  return number == "-0" ? "0" : number;
}
