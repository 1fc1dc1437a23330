#pragma once
// The installed TrueType face behind a face name, read once a run and kept: its tables are
// taken from the system's font (through Qt's font database, which needs the program's Qt
// session), and everything after that is our own.

#include <string>

#include "TrueTypeFace.h"

// Raises EPrinterError when no installed face with TrueType outlines answers to the name.
const TTrueTypeFace& InstalledTrueTypeFace(const std::string& face);
