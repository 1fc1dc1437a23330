#pragma once
// Internal to the platform: a PDF that asks to be printed at its actual size. Viewers take the
// catalogue's /ViewerPreferences << /PrintScaling /None >> as their print dialog's default
// instead of "fit to page", which would shrink a sheet drawn true to size. The preference goes
// in as an update appended to the file: every object of the document keeps its bytes and its
// offset, and the file's cross-reference stays valid.

#include <string>

// The bytes to append to a complete PDF, whose last trailer names its catalogue (/Root); empty
// where the document cannot be read so (then it is left as it is).
std::string ActualSizeUpdate(const std::string& pdf);
