/*
 * Checks on lists of recorded lines: one compares two whole lists and words the failure, the other
 * picks out one kind of line beforehand.
 */
#pragma once
// Comparing recorded print jobs with the expected operations, showing the first difference.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

inline ::testing::AssertionResult SameLines(const std::vector<std::string>& actual,
                                            const std::vector<std::string>& expected) {
  const std::size_t common = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure()
             << "first difference at line " << i + 1 << "\n  actual:   " << actual[i]
             << "\n  expected: " << expected[i];
    }
  }
  // Reached only when the common part is equal, so the longer list has an element at index common.
  // With 3 lines recorded and 5 expected, the message quotes expected[3], the first one missing.
  if (actual.size() != expected.size()) {
    std::ostringstream out;
    out << actual.size() << " lines recorded, " << expected.size() << " expected; next: "
        << (actual.size() > common ? "actual \"" + actual[common] + "\""
                                   : "expected \"" + expected[common] + "\"");
    return ::testing::AssertionFailure() << out.str();
  }
  return ::testing::AssertionSuccess();
}

// The lines of the recording that start with prefix ("line ", "text ", "job ").
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                                  const std::string& prefix) {
  std::vector<std::string> selected;
  for (const auto& line : lines) {
    // Searching back from position 0 can match only at the line's start.
    if (line.rfind(prefix, 0) == 0) {
      selected.push_back(line);
    }
  }
  return selected;
}
