#include "CupsResolution.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

constexpr double kCentimetresPerInch = 2.54;

}  // namespace

std::optional<int> PrinterDotsPerInch(long long x, long long y, bool perCentimetre) {
  // Per centimetre, the range's own ends in dots per centimetre: no product can overflow.
  const long long fewest = perCentimetre ? kFewestDotsPerInch * 100 / 254 + 1 : kFewestDotsPerInch;
  const long long most = perCentimetre ? kMostDotsPerInch * 100 / 254 : kMostDotsPerInch;
  if (x < fewest || y < fewest || x > most || y > most) {
    return std::nullopt;
  }
  const long long coarser = std::min(x, y);
  return static_cast<int>(perCentimetre ? std::llround(coarser * kCentimetresPerInch) : coarser);
}

std::optional<int> ResolutionDotsPerInch(const std::string& value) {
  const char* at = value.data();
  const char* const end = value.data() + value.size();
  // Digits only: no sign, no space, and a number too large for its type is no number.
  const auto count = [&](long long& number) {
    if (at == end || *at < '0' || *at > '9') {
      return false;
    }
    const std::from_chars_result read = std::from_chars(at, end, number);
    at = read.ptr;
    return read.ec == std::errc();
  };
  long long x = 0;
  if (!count(x)) {
    return std::nullopt;
  }
  long long y = x;
  if (at != end && *at == 'x') {
    ++at;
    if (!count(y)) {
      return std::nullopt;
    }
  }
  const std::string_view units(at, static_cast<std::size_t>(end - at));
  if (units != "dpi" && units != "dpcm") {
    return std::nullopt;
  }
  return PrinterDotsPerInch(x, y, units == "dpcm");
}

std::string PrintQualityChoice(const std::string& name, const std::string& value) {
  if (name == "cupsPrintQuality") {
    return value;
  }
  if (name == "print-quality") {
    // IPP's draft, normal and high, by the names CUPS gives them in a description.
    if (value == "3") {
      return "Draft";
    }
    if (value == "4") {
      return "Normal";
    }
    if (value == "5") {
      return "High";
    }
  }
  return {};
}
