#pragma once
// Internal to the platform: what the printing system says of one destination, through libcups:
// the size of its dots and the printable area of a paper. Plain-word reasons for libcups's
// failures, for the messages that name the printer.

#include <functional>
#include <optional>
#include <string>

// The dots per inch of a resolution as CUPS writes it ("600dpi", "1200x600dpi", "236dpcm").
// Where the axes differ, the coarser one: a dot is then never finer than the printer can
// place it along either axis. Nothing for a text that is not a resolution.
std::optional<int> ResolutionDotsPerInch(const std::string& value);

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

struct TDestinationPage {
  int DotsPerInch = kUnreportedDotsPerInch;
  TPrintableMargins Margins;  // none where the printing system knows no printable area
  // Where the queue has a description that has the paper: its exact numbers.
  std::optional<TExactPaper> Exact = std::nullopt;
  // A black-and-white printer, and its description's own choice for black or grey ink.
  bool Monochrome = false;
  std::string BlackChoice = {};
};

struct TDestinationPaper {
  std::string Name;  // the printer description's name for it ("A4", "Letter")
  int Width = 0;     // hundredths of a millimetre, portrait
  int Length = 0;
};

// Asks the printing system about the queue ("Office" or the instance "Office/duplex"):
// its dot at chosenResolution when the dialog's Properties set one, else the instance's saved
// resolution, else the destination's default; and the printable area of the paper. Where the
// queue has a printer description, its resolution choices and papers hold over what the
// printing system reports of them. Raises
// EPrinterError, naming the queue, when the printing system cannot be asked or has no such
// queue.
TDestinationPage DestinationPage(const std::string& queue, const std::string& chosenResolution,
                                 const TDestinationPaper& paper);

// Why libcups's last request failed, in plain words and without a full stop.
std::string CupsFailureReason();
