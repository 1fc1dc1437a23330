#pragma once
// The command line of korvane-export: which sheet, with which window settings, into which file.

#include <string>
#include <vector>

#include "ImageTarget.h"
#include "ScaleSettings.h"
#include "SettingRanges.h"
#include "SheetInputs.h"
#include "Sheets.h"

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
  std::string Whole;       // the untiled sheet as one SVG drawing in millimetres
  std::string StrokeFont;  // a Hershey font (.jhf) for its numbers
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
