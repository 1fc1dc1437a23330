#pragma once
// Internal to the platform: what a queue's printer description (PPD) says exactly, where the
// queue has one. The printing system's own reports round a paper to hundredths of a millimetre
// and may read a resolution in dots per centimetre as dots per inch; the description does not.

#include <cups/cups.h>
#include <cups/raster.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CupsOptions.h"
#include "CupsPage.h"

struct TPrinterDescription {
  std::optional<TExactPaper> Paper;  // the paper asked for, when the description has it
  // The dots of the chosen resolution or print quality, else of the marked one.
  std::optional<int> DotsPerInch;
  bool ResolutionChoices = false;  // it has a Resolution option
  std::string Unknown;             // what was chosen that it does not have, in plain words
  bool Monochrome = false;         // a black-and-white printer
  std::string BlackChoice;         // its own black or grey colour model, if it names one
  std::string Raster;              // the PWG raster type it passes to the printer, if any
  // Whether it passes Apple raster (URF) to the printer, as an AirPrint printer's queue does.
  bool AppleRaster = false;
  // Where its driver takes CUPS raster: the description, kept for the jobs' page headers.
  std::shared_ptr<TRasterDriver> Driver = {};
  std::optional<TDestinationPaper> MarkedPaper;  // its marked paper, where it is one
  // Its marked Duplex choice and those that its installed options allow, by IPP's names.
  std::string DefaultSides = kOneSided;
  std::vector<std::string> Sides = {kOneSided};
};

// The page header that the description's driver asks of a job with these options (the
// queue's saved options beneath them), as libcups interprets the description; nothing where it
// cannot be interpreted.
// Whether the driver's raster goes on to the printer as PWG raster (a generic PWG description).
bool RasterDriverWantsPwg(const TRasterDriver& driver);

std::optional<cups_page_header2_t> RasterDriverHeader(TRasterDriver& driver,
                                                      const std::vector<TCupsOption>& options);

// A description's colour model choices for black ink, then those for grey, by the names that
// descriptions give them; a lower rank is blacker. Nothing for a colour choice.
std::optional<int> BlackInkRank(const char* choice);

// One of the description's options as a printer's Properties show it: its keyword and its
// choices in order.
struct TDescribedOption {
  std::string Keyword;
  std::vector<std::string> Choices;
};
// The option that libcups's reader made (a ppd_option_t, as Qt keeps it on a row of the
// Properties); nothing for a null one.
std::optional<TDescribedOption> ReadDescribedOption(const void* option);

// Reads the description of the destination (its instance's saved options marked in it):
// the paper by name, or else by size in hundredths of a millimetre, or its marked paper where
// no paper is named; the dots per inch of the
// chosen resolution, else of the chosen print quality, else (without a Resolution option) of
// the queue's own print quality, else of its marked Resolution, else of
// its marked print quality (cupsPrintQuality's HWResolution), else its DefaultResolution.
// Nothing when the queue has no description.
std::optional<TPrinterDescription> ReadPrinterDescription(http_t* http, cups_dest_t* dest,
                                                          const TChosenDots& chosen,
                                                          const std::string& paper, int width,
                                                          int length);
