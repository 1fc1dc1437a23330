#pragma once
// The sheets' numbers: a stored real of 40 significant bits, extended expressions in long double
// (64-bit significand, to nearest, ties to even, one operation at a time) and Round.

#include <cmath>
#include <cstdint>

// Pi as the nearest extended value.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Rounds x to 40 significant bits, to nearest, ties away from zero.
long double RoundTo40Bits(long double x);

// A real as the sheets store it: every value put into it is rounded to 40 significant bits,
// ties away from zero; expressions read the stored value back as long double.
class Real {
 public:
  Real() = default;
  Real(long double value) : value_(RoundTo40Bits(value)) {}  // NOLINT: storing rounds
  operator long double() const { return value_; }            // NOLINT: reading is exact

 private:
  long double value_ = 0.0L;
};

// The nearest integer, ties to even.
int Round(long double x);

// Parses a decimal number, leading blanks skipped, to the nearest extended value.
long double TextToExtended(const char* text);
