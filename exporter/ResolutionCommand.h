#pragma once
// korvane-export resolution: the --resolution pair worked out from a calibration, so that the
// user need not do the arithmetic. Two questions, which may be asked together:
//   --measured X,Y --resolution H,V      the pair corrected by the square's measured millimetres
//   --calibrated H,V --printer-dpi R     the pair that makes a page of --device-dpi G dots (1200)
//     [--device-dpi G]                   true to size on that printer, printed at 100 %
// Every pair is in tenths of a dot per inch, rounded to the nearest tenth (ties to even), and
// must lie in the windows' range.

#include <iosfwd>
#include <string>
#include <vector>

// The command's word, the first argument.
inline constexpr char kResolutionCommand[] = "resolution";

// The measured sides a calibration takes, in hundredths of a millimetre.
inline constexpr int kShortestMeasure = 100;
inline constexpr int kLongestMeasure = 30000;

struct TResolutionPair {
  int Hor = 0;  // tenths of a dot per inch
  int Ver = 0;
};

// The pair that makes the square measure 100 mm: old x 100 / measured, each axis. measured is
// in hundredths of a millimetre.
TResolutionPair CorrectedResolution(TResolutionPair printed, int measuredHor, int measuredVer);
// The pair for pages of a deviceDpi grid printed on a printer of printerDpi dots that is true
// to size at calibrated: calibrated x deviceDpi / printerDpi, each axis.
TResolutionPair FileResolution(TResolutionPair calibrated, int printerDpi, int deviceDpi);

// Runs the command on the arguments after its word: the pair as one line "H,V" on out, or one
// line on err and the exit code of a bad command line.
int RunResolutionCommand(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err);
