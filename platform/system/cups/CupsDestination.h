#pragma once
// Internal to the platform: what the printing system says of one destination, through libcups:
// the size of its dots, its default paper and sides, and the printable area of a paper
// (CupsPage.h). Plain-word reasons for
// libcups's failures, for the messages that name the printer.

#include <cups/cups.h>

#include <string>

#include "CupsPage.h"
#include "CupsResolution.h"
#include "PaperSizes.h"

// Asks the printing system about the queue ("Office" or the instance "Office/duplex"):
// the dots it will print the job at, and the printable area of the paper. The dots are, in
// turn: the resolution chosen, the print quality chosen, the queue's own (its description's
// marked Resolution, else its marked print quality, else its DefaultResolution, the instance's
// saved options marked in it), the instance's saved resolution, and for a queue whose
// description says nothing, the printer's IPP attributes (printer-resolution-default,
// pwg-raster-document-resolution-supported, urf-supported, printer-resolution-supported).
// Where the queue has a printer description, its papers hold over what the printing system
// reports of them. A paper with no name is the queue's own default (CupsPage.h). The sides are
// the description's Duplex choices that its installed options allow, else those the printing
// system reports. Raises EPrinterError, naming the queue, when the printing system cannot be
// asked, has no such queue, or the resolution or quality chosen is not one the queue has.
TDestinationPage DestinationPage(const std::string& queue, const TChosenDots& chosen,
                                 const TDestinationPaper& paper);

// A4 or Letter by name, in hundredths of a millimetre and in whole points, as the print dialog
// gives them.
TDestinationPaper DialogPaper(TPaper paper);

// A connection to the printing system's server, closed by the caller; nullptr where it cannot
// be reached.
http_t* ConnectToPrintingSystem();

// The printing system's default destination, as a queue is named ("Office", "Office/duplex"):
// the user's own choice (lpoptions, LPDEST, PRINTER) before the server's. Raises EPrinterError
// when there is none or the printing system cannot be asked.
std::string DefaultDestination();

// Asks the printing system whether it has the queue, nothing of its paper or dots: raises
// EPrinterError, naming the queue in the printing system's own words, when it cannot be asked
// or has no such queue.
void CheckDestination(const std::string& queue);

// Why libcups's last request failed, in plain words and without a full stop.
std::string CupsFailureReason();
// The same in the printing system's own words, for a request it answered.
std::string CupsRefusalInItsWords();
