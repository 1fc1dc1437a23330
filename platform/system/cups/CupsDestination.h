#pragma once
// Internal to the platform: what the printing system says of one destination, through libcups:
// the size of its dots and the printable area of a paper. Plain-word reasons for libcups's
// failures, for the messages that name the printer.

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The dots a printer may have: a number outside is a fault of whoever gave it, never a dot.
inline constexpr int kFewestDotsPerInch = 10;
inline constexpr int kMostDotsPerInch = 9600;

// The dots per inch of a resolution of x by y dots per inch (or per centimetre): the coarser
// axis, a dot then never finer than the printer can place it along either. Nothing when
// either axis is not a whole number of dots from kFewestDotsPerInch to kMostDotsPerInch.
std::optional<int> PrinterDotsPerInch(long long x, long long y, bool perCentimetre);

// The same of a resolution as CUPS writes it ("600dpi", "1200x600dpi", "236dpcm"). Nothing
// for a text that is not a resolution, or one out of that range.
std::optional<int> ResolutionDotsPerInch(const std::string& value);

// A print quality as the job may ask it, by the description's name for it: the choice of
// cupsPrintQuality ("Draft", "Normal", "High") or the IPP print-quality 3, 4 and 5. Empty for
// any other text.
std::string PrintQualityChoice(const std::string& name, const std::string& value);

// What the dialog (or the command line) chose that decides the printer's dots.
struct TChosenDots {
  std::string Resolution;  // "600dpi"; empty when none was chosen
  std::string Quality;     // a cupsPrintQuality choice ("Draft"); empty when none was chosen
  // The queue's own print quality (its print-quality-default, by which CUPS renders a job that
  // asks none on a queue whose description CUPS made from a driverless printer), where nothing
  // was chosen; filled in by DestinationPage.
  std::string QueueQuality = {};
};

// One dot where the printing system reports no resolution (a raw queue).
inline constexpr int kUnreportedDotsPerInch = 1200;

// Hundredths of a millimetre from each edge of the paper, as CUPS gives them.
struct TPrintableMargins {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// A paper and its printable area in points, exactly as the printer's description gives them.
struct TExactPaper {
  double Width = 0;
  double Length = 0;
  double Left = 0;  // the printable area, from each edge
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// A printer description whose driver takes CUPS raster (CupsDescription.h).
struct TRasterDriver;

struct TDestinationPage {
  int DotsPerInch = kUnreportedDotsPerInch;
  TPrintableMargins Margins;  // none where the printing system knows no printable area
  // Where the queue has a description that has the paper: its exact numbers.
  std::optional<TExactPaper> Exact = std::nullopt;
  // A black-and-white printer, and its description's own choice for black or grey ink.
  bool Monochrome = false;
  std::string BlackChoice = {};
  // The PWG raster type the printer takes itself ("black_1", "sgray_8"), where its queue passes
  // PWG raster straight to it; empty otherwise.
  std::string Raster = {};
  // Where the queue's driver takes CUPS raster: its description, for each job's page header.
  std::shared_ptr<TRasterDriver> Driver = {};
};

struct TDestinationPaper {
  std::string Name;  // the printer description's name for it ("A4", "Letter")
  int Width = 0;     // hundredths of a millimetre, portrait
  int Length = 0;
};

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
