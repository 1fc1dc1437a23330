#pragma once
// korvane-export --print: the sheet sent to a system printer exactly as its window sends it,
// through the program's own printing module, loaded only here. The queue, its options and the
// paper take the place of the print dialog, which is never shown.

#include <iosfwd>

#include "ExportOptions.h"
#include "RecordedJobs.h"

// Hands every job over to target; when one fails after others went out, the EPrinterError
// raised says how many were handed over, so that copies already printing are not sent again.
void HandOver(const TRecordedJobs& jobs, TPrintTarget& target);

// Chooses the queue, draws every job, then hands each one over whole; a failure is one line on
// err naming the printer. Returns the exit code. Runs inside the run's picture session.
int PrintOnQueue(TExportOptions options, std::ostream& err);
