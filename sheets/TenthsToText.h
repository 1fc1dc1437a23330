#pragma once

#include <string>

// A value held as integer tenths, with one decimal, right-aligned in six characters.
std::string TenthsToText(int position);
