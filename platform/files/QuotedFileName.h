#pragma once
// File names as messages show them.

#include <string>

// The name in double quotes, with quotes, backslashes, control characters and bytes that are not
// UTF-8 escaped ("\n", "\x1b"), so that it stays one line and prints no escape sequence.
std::string QuotedFileName(const std::string& name);
