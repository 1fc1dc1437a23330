#pragma once
// The error of the printing path.

#include <stdexcept>

// A failure of the printing system or of a file being written; its text is shown to the user.
class EPrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
