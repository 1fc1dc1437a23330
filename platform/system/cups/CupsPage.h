#pragma once
// Internal to the platform: a queue's page as the printing system answers for it, and what was
// chosen that decides it: its dots, its paper and printable area, and how it takes a job.

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A paper by the printer description's name for it ("A4", "Letter"); no name asks for the
// queue's own default paper.
struct TDestinationPaper {
  std::string Name;
  int Width = 0;  // hundredths of a millimetre, portrait
  int Length = 0;
  // The same in points, as exact as the paper's source gives it.
  double WidthPoints = 0;
  double LengthPoints = 0;
};

// IPP's name for printing on one side of the paper.
inline constexpr char kOneSided[] = "one-sided";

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
  // PWG raster straight to it, or Apple raster (URF) where AppleRaster; empty otherwise.
  std::string Raster = {};
  bool AppleRaster = false;
  // Where the queue's driver takes CUPS raster: its description, for each job's page header.
  std::shared_ptr<TRasterDriver> Driver = {};
  // The paper, where the queue's own default was asked for: its description's marked paper,
  // else the printing system's default for the queue, else A4.
  TDestinationPaper DefaultPaper = {};
  // The sides it prints when a job asks none, and every way it prints (IPP's names, one-sided
  // among them).
  std::string DefaultSides = kOneSided;
  std::vector<std::string> Sides = {kOneSided};
};
