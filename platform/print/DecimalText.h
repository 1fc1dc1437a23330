#pragma once
// Numbers as the files the program writes spell them.

#include <string>

// value rounded to that many decimals (to nearest, ties to even, from its exact binary value),
// with a point whatever the locale, without trailing zeros or a trailing point, and "0" for a
// negative value that rounds to zero: "12.5", "-3", "0".
std::string TrimmedDecimal(long double value, int decimals);
