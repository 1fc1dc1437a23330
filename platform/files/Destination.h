#pragma once
// Where a name given for a file to write leads, and whether it can be written there: looked at
// before anything is drawn, so that a bad name costs nothing.

#include <string>

// Where a destination name leads, looked at before anything is written.
struct TDestination {
  std::string Name;    // as given
  std::string Target;  // after symbolic links
  bool Exists = false;
  unsigned Mode = 0;  // permission bits of the existing file
  unsigned Owner = 0;
  unsigned Group = 0;
};

// Follows name's links and fills destination; returns "" when it can be written, otherwise
// why not, in words that follow the quoted name: "is a folder; name a file in it".
std::string CheckDestination(const std::string& name, TDestination& destination);
