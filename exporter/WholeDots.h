#pragma once
// Exact division for the exporter's worked-out values: integers throughout, so that a pair or a
// margin comes out the same on every machine.

#include <cstdint>

// numerator / denominator (both positive) to the nearest whole number, ties to even, as the
// sheets round.
inline int RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t whole = numerator / denominator;
  const std::int64_t twice = 2 * (numerator % denominator);
  if (twice > denominator || (twice == denominator && whole % 2 != 0)) {
    return static_cast<int>(whole + 1);
  }
  return static_cast<int>(whole);
}
