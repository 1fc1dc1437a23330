#pragma once
// One run of korvane-export: the command line in, the sheet drawn by its own function into the
// output file, an exit code out.

#include <iosfwd>
#include <string>
#include <vector>

#include "ExportOptions.h"
#include "PrintTarget.h"

inline constexpr int kExportDone = 0;
inline constexpr int kExportFailed = 1;    // the printing or the writing failed
inline constexpr int kExportBadInput = 2;  // nothing was started

// arguments are those after the program's name; the text trace of "-o -", help and version go
// to out, messages to err. Starts Qt's painting on the offscreen platform (PictureSession.h),
// so it runs once at a time in a process.
// Every job of the sheet, its copies as the sheet's window makes them, into target. A job that
// fails is abandoned by the printer, and its error is raised.
void PrintSheet(const TExportOptions& options, TPrintTarget& target);

// progress: err is a terminal, where the page being drawn is shown on one line while it lasts.
int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              bool progress = false);

// The files of options already read, inside the Qt application of the calling program (a
// window program): the outputs checked, then written as RunExport writes them. Messages go to
// err, prefixed as the exporter's; returns the exit code.
int ExportChecked(const TExportOptions& options, std::ostream& err);
