#pragma once
// The command line of korvane-export: which sheet, with which window settings, into which file.

#include <string>
#include <utility>
#include <vector>

#include "PageArea.h"
#include "Paper.h"
#include "ScaleSettings.h"
#include "SettingRanges.h"
#include "SheetInputs.h"
#include "Sheets.h"
#include "VernierGeometry.h"

// Dot (0, 0) of PDF, PNG and SVG pages this far in from the paper's edges, in tenths of a
// millimetre. The protractor, the widest sheet, spans 191 mm of A4's 210: 8 mm keeps it, and
// every other sheet, clear of a printer's unprintable border of up to 5 mm on both sides, about
// 4 mm to spare on each; Letter is wider and the longest altitude strips still fit.
inline constexpr int kDefaultMargin = 80;
inline constexpr int kWidestMargin = 500;

// Chosen by the output file's ending; standard output ("-") takes the text trace.
enum class TOutputKind { Pdf, Png, Svg, Text };

// The settings as the windows hold them: scroll bar positions in tenths, the line and number
// choices, and the print dialog's answer.
// Without --resolution, pages take their own grid as the pair and text the windows' start values.
struct TExportOptions {
  TSheet Sheet = TSheet::Calibration;
  TScaleSheet Scale = TScaleSheet::None;            // the ring or the tape, in place of Sheet
  int DotsPerInchHor = kDotsPerInchHorRange.Start;  // tenths of a dot per inch
  int DotsPerInchVer = kDotsPerInchVerRange.Start;
  int StripWidth = kStripWidthRange.Start;  // tenths of a millimetre
  int StripLength = kStripLengthRange.Start;
  TLineChoice Lines = TLineChoice::Graded;
  bool Numbers = true;
  int Copies = 1;
  bool Collate = true;
  int DeviceDpi = 1200;  // the dot grid of PDF, PNG and SVG pages
  TPaper Paper = TPaper::A4;
  std::string Output;  // "-" is standard output; empty where only --whole is written
  TOutputKind Kind = TOutputKind::Text;
  // The ring and the tape: their settings, the pages' resolution and paper filled in.
  TRingSettings Ring;
  TTapeSettings Tape;
  TVernierSettings Vernier;
  std::string Whole;       // the untiled sheet as one SVG drawing in millimetres
  std::string StrokeFont;  // a Hershey font (.jhf) for its numbers
  std::string PagesGiven;  // --pages as given, the ring's chosen pages once its layout is known
  bool ListPages = false;  // the bill of pages instead of any drawing

  // Dot (0, 0) of file pages from the paper's top-left corner, in tenths of a millimetre.
  int Margin = kDefaultMargin;
  // The file pages' usable area, the paper within the margin on the grid, worked out once when
  // the options are read: the ring's and the tape's tiles and the pages written both follow it.
  TPageArea FileArea = FilePageArea(DeviceDpi, Paper, Margin);
  // --print[=QUEUE]: the jobs go to the queue (empty for the default printer), not to a file.
  bool Print = false;
  std::string Queue;
  std::vector<std::pair<std::string, std::string>> PrintOptions;  // NAME=VALUE, in order
  // Without --resolution a printer's pair is its own dots, known once the queue is asked.
  bool ResolutionGiven = false;
  bool PaperGiven = false;  // else a printer takes its own default paper
};

enum class TRequest { Export, Help, Version };

struct TParseResult {
  TRequest Request = TRequest::Export;
  TExportOptions Options;
  // Empty when the command line is good; otherwise one line that starts with the option at fault.
  std::string Error;
};

// Reads the arguments after the program name. Looks at nothing but the arguments.
TParseResult ParseExportOptions(const std::vector<std::string>& arguments);

// The readers of the options' values, shared by the commands: a value in tenths with at most one
// decimal ("600.0" is 6000) and a whole number, each within lowest and highest; they throw
// TBadInput (CommandLine.h) with a line that starts with the option.
int ParseTenths(const std::string& option, const std::string& text, int lowest, int highest,
                const std::string& unit);
int ParseWholeNumber(const std::string& option, const std::string& text, int lowest, int highest,
                     const std::string& unit);
// Tenths as the options take them: 6024 is "602.4".
std::string TenthsText(int tenths);
