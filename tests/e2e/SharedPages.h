#pragma once
// Pages that several tests of a program measure, made once: kept in the process, and in the
// folder of the program's daemon, so that the tests of the program, each run in a process of its
// own, make them only once while the daemon lasts.

#include <functional>
#include <string>
#include <vector>

#include "PdfRaster.h"

// The pages under `name`: as made before by this build of the program on this daemon, or made
// now by `make` and kept when it gave any.
std::vector<PageRaster> SharedPages(const std::string& name,
                                    const std::function<std::vector<PageRaster>()>& make);
