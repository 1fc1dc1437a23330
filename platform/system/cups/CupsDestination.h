#pragma once
// Internal to the platform: what the printing system says of one destination, through libcups:
// the size of its dots and the printable area of a paper (CupsPage.h). Plain-word reasons for
// libcups's failures, for the messages that name the printer.

#include <string>

#include "CupsPage.h"
#include "CupsResolution.h"

// Asks the printing system about the queue ("Office" or the instance "Office/duplex"):
// the dots it will print the job at, and the printable area of the paper. The dots are, in
// turn: the resolution chosen, the print quality chosen, the queue's own (its description's
// marked Resolution, else its marked print quality, else its DefaultResolution, the instance's
// saved options marked in it), the instance's saved resolution, and for a queue whose
// description says nothing, the printer's IPP attributes (printer-resolution-default,
// pwg-raster-document-resolution-supported, urf-supported, printer-resolution-supported).
// Where the queue has a printer description, its papers hold over what the printing system
// reports of them. Raises EPrinterError, naming the queue, when the printing system cannot be
// asked, has no such queue, or the resolution or quality chosen is not one the queue has.
TDestinationPage DestinationPage(const std::string& queue, const TChosenDots& chosen,
                                 const TDestinationPaper& paper);

// Asks the printing system whether it has the queue, nothing of its paper or dots: raises
// EPrinterError, naming the queue in the printing system's own words, when it cannot be asked
// or has no such queue.
void CheckDestination(const std::string& queue);

// Why libcups's last request failed, in plain words and without a full stop.
std::string CupsFailureReason();
// The same in the printing system's own words, for a request it answered.
std::string CupsRefusalInItsWords();
