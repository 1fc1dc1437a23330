#pragma once
// What the scales window's fields hold, as the exporter's options: the ring or the tape, each
// setting as typed, the printer's calibrated pair and the pages' grid. Checked by the
// exporter's own parsing, so that the window refuses exactly what korvane-export refuses and
// draws exactly what it draws.

#include <map>
#include <string>
#include <vector>

#include "ExportOptions.h"
#include "ScaleSettings.h"

struct TScaleDesign {
  TScaleSheet Sheet = TScaleSheet::Ring;
  // Option -> value as typed ("--diameter" -> "457.2"); those of the other sheet are left out.
  std::map<std::string, std::string> Values;
  bool ByCircumference = false;  // the tape's circle given by its circumference
  // The vernier of the ring or the tape rather than the scale itself: its circle, unit and
  // division, and what it reads ("--reads" among the values).
  bool Vernier = false;
  int DotsPerInchHor = 6000;  // tenths of a dot per inch
  int DotsPerInchVer = 6000;
  int Grid = 600;  // the pages' dots per inch
  int Margin = kDefaultMargin;
};

// Every setting at its start value.
TScaleDesign DefaultDesign();

// Whether the vernier of a ring or a tape takes the scale's setting: its circle, its unit and
// division, and the lines and paper, beside what it reads.
bool VernierTakes(const std::string& option);

// The exporter's command line for the design, writing to output (a .png, .pdf or .svg file).
std::vector<std::string> DesignArguments(const TScaleDesign& design, const std::string& output);

struct TDesignCheck {
  TExportOptions Options;  // when Field is empty
  std::string Field;       // the option at fault ("--band"), empty when the design is good
  std::string Reason;      // the exporter's message after the option's name
  bool Ok() const { return Field.empty() && Reason.empty(); }
};
TDesignCheck CheckDesign(const TScaleDesign& design, const std::string& output = "preview.png");

// The names of a sheet's pages in order: the ring's assembly page, then its tiles by row and
// column ("B3"); the tape's pages by number from 1.
std::vector<std::string> ScalePageNames(const TExportOptions& options, int count);

// The pages a range names ("B3", "A1-A3", "2,4-5", any case), as places among names in order;
// empty with problem set when it names none or a page that is not there. An empty range is
// every page.
std::vector<int> ChoosePages(const std::vector<std::string>& names, const std::string& range,
                             std::string& problem);
