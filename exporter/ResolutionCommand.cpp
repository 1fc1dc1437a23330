/*
 * Works out a pair of resolutions from command-line arguments and prints it as one line.
 * RunResolutionCommand deals with a request for help first; otherwise ReadOptions gathers the
 * options into a map, and Answer checks which of them go together before it does the arithmetic.
 * The helpers report bad input by throwing TBadInput, which becomes one error line and an exit
 * code at the end. Values stay integers throughout, resolutions in tenths and lengths in
 * hundredths, so that rounding happens only in the divisions.
 */
#include "ResolutionCommand.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <ostream>

#include "CommandLine.h"
#include "DotLengths.h"
#include "ExportHelp.h"
#include "ExportOptions.h"
#include "ExportRun.h"
#include "SettingRanges.h"

namespace {

constexpr char kProgram[] = "korvane-export";
// Both axes are held to the horizontal range.
constexpr int kLowestDpi = kDotsPerInchHorRange.Lowest;
constexpr int kHighestDpi = kDotsPerInchHorRange.Highest;
// Printers' and pages' grids, as --device-dpi takes them.
constexpr int kCoarsestGrid = 72;
constexpr int kFinestGrid = 4800;
// The square is 100 mm; no paper the program prints on holds a side of more than 300 mm.

constexpr const char* kOptions[] = {"--measured", "--resolution", "--calibrated", "--printer-dpi",
                                    "--device-dpi"};

// Exactly one comma is accepted. The halves are not looked at, so ",5" passes here and its empty
// half is left to whoever reads the number.
std::pair<std::string, std::string> SplitPair(const std::string& option, const std::string& value,
                                              const std::string& example) {
  const std::size_t comma = value.find(',');
  if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos) {
    throw TBadInput{option + ": " + Quoted(value) + " is not a pair; give " + example};
  }
  return {value.substr(0, comma), value.substr(comma + 1)};
}

TResolutionPair ReadPair(const std::string& option, const std::string& value) {
  const auto [hor, ver] = SplitPair(option, value, "H,V in dots per inch, such as 600.0,600.0");
  const std::string unit = "dots per inch, one decimal";
  return {ParseTenths(option, hor, kLowestDpi, kHighestDpi, unit),
          ParseTenths(option, ver, kLowestDpi, kHighestDpi, unit)};
}

// Millimetres with up to two decimals, in hundredths: a calliper reads 99.62.
int ReadMillimetres(const std::string& option, const std::string& text) {
  const std::string allowed = "; allowed 1.00 to 300.00 mm, the square's measured side";
  const std::size_t point = text.find('.');
  // Without a point, find gives npos and substr returns the whole text. A second point ends up in
  // decimals, where the digit test refuses it.
  const std::string whole = text.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  // all_of is true of an empty string, so the condition below tests for emptiness separately:
  // "99." and ".5" are both refused. The unsigned char parameter keeps isdigit within the values
  // it is defined for.
  const auto digits = [](const std::string& part) {
    return std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  if (whole.empty() || !digits(whole) || (point != std::string::npos && !digits(decimals)) ||
      (point != std::string::npos && decimals.empty())) {
    throw TBadInput{option + ": " + Quoted(text) + " is not a length" + allowed};
  }
  if (decimals.size() > 2) {
    throw TBadInput{option + ": " + text + " has more than two decimals" + allowed};
  }
  // Leading zeros do not count towards the length. At most six significant digits reach stoi, so
  // the largest product, 999999 * 100, still fits an int; anything longer becomes one more than
  // the limit and gets the ordinary range message. Padding the decimals makes "99.6" 9900 + 60 =
  // 9960, the same as "99.60".
  const std::size_t first = whole.find_first_not_of('0');
  const bool huge = first != std::string::npos && whole.size() - first > 6;
  const int hundredths = huge ? kLongestMeasure + 1
                              : std::stoi(whole) * 100 + std::stoi((decimals + "00").substr(0, 2));
  if (hundredths < kShortestMeasure || hundredths > kLongestMeasure) {
    throw TBadInput{option + ": " + text + " is out of range" + allowed};
  }
  return hundredths;
}

// A worked-out pair that the windows and --resolution take, or the reason it is not.
void CheckInRange(const TResolutionPair& pair, const std::string& what) {
  for (const auto& [axis, tenths] : {std::pair<const char*, int>{"horizontal", pair.Hor},
                                     std::pair<const char*, int>{"vertical", pair.Ver}}) {
    if (tenths < kLowestDpi || tenths > kHighestDpi) {
      throw TBadInput{what + " gives a " + axis + " resolution of " + TenthsText(tenths) +
                      ", outside the " + TenthsText(kLowestDpi) + " to " + TenthsText(kHighestDpi) +
                      " dots per inch that --resolution takes"};
    }
  }
}

// Takes both "--name=value" and "--name value". An empty value after the equals sign still counts
// as given, and its reader has to refuse it.
std::map<std::string, std::string> ReadOptions(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    if (std::find(std::begin(kOptions), std::end(kOptions), name) == std::end(kOptions)) {
      throw TBadInput{(name.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") +
                      Quoted(argument) + " of the resolution command; see korvane-export --help"};
    }
    if (given.count(name) != 0) {
      throw TBadInput{name + " is given twice"};
    }
    if (equals != std::string::npos) {
      given[name] = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken as the value whatever it looks like: in "--measured
      // --resolution" the second word becomes the value, which SplitPair then refuses for want of
      // a comma.
      given[name] = arguments[++i];
    } else {
      throw TBadInput{name + " needs a value; see korvane-export --help"};
    }
  }
  return given;
}

TResolutionPair Answer(const std::map<std::string, std::string>& given) {
  const auto has = [&](const char* option) { return given.count(option) != 0; };
  // Equal means both or neither, so past this point exactly one of the two questions is being
  // asked, and the else branch further down can rely on --calibrated being there.
  if (has("--measured") == has("--calibrated")) {
    throw TBadInput{has("--measured")
                        ? "--measured and --calibrated: give one; --measured corrects the "
                          "--resolution of a test print, --calibrated is a finished calibration"
                        : "resolution: give --measured X,Y with the --resolution of the test "
                          "print, or --calibrated H,V with --printer-dpi"};
  }
  // The two must come together or not at all. With --calibrated, this is also what refuses a stray
  // --resolution.
  if (has("--measured") != has("--resolution")) {
    throw TBadInput{has("--measured")
                        ? "--measured needs --resolution: the pair the test print was made with"
                        : "--resolution goes with --measured"};
  }
  if (has("--calibrated") && !has("--printer-dpi")) {
    throw TBadInput{"--calibrated needs --printer-dpi: the printer's own dots per inch"};
  }
  if (has("--device-dpi") && !has("--printer-dpi")) {
    throw TBadInput{"--device-dpi goes with --printer-dpi"};
  }
  TResolutionPair pair;
  if (has("--measured")) {
    const TResolutionPair printed = ReadPair("--resolution", given.at("--resolution"));
    const auto [x, y] =
        SplitPair("--measured", given.at("--measured"), "X,Y in millimetres, such as 99.6,100.2");
    pair = CorrectedResolution(printed, ReadMillimetres("--measured", x),
                               ReadMillimetres("--measured", y));
    // Checked before the conversion to a page grid, so a corrected pair outside the range is
    // refused even if the conversion would bring it back inside.
    CheckInRange(pair, "--measured");
  } else {
    pair = ReadPair("--calibrated", given.at("--calibrated"));
  }
  // Optional after --measured, where it carries the corrected pair on to the page grid in the same
  // run; after --calibrated it is certain to be present.
  if (has("--printer-dpi")) {
    const std::string unit = " dots per inch";
    const int printer = ParseWholeNumber("--printer-dpi", given.at("--printer-dpi"), kCoarsestGrid,
                                         kFinestGrid, unit);
    // The default comes from a fresh TExportOptions, so it follows the export's own default grid.
    // The range message below names the grid even when the user did not give it.
    const int device = has("--device-dpi")
                           ? ParseWholeNumber("--device-dpi", given.at("--device-dpi"),
                                              kCoarsestGrid, kFinestGrid, unit)
                           : TExportOptions{}.DeviceDpi;
    pair = FileResolution(pair, printer, device);
    CheckInRange(pair, "--device-dpi " + std::to_string(device));
  }
  return pair;
}

}  // namespace

// A square that came out short raises the resolution: 600.0 measured at 99.60 mm is 6000 * 10000 /
// 9960 = 6024.1, rounded to 6024, or 602.4. The operand is widened before multiplying, so the
// product is formed in 64 bits. The measures must not be zero; ReadMillimetres lets nothing below
// kShortestMeasure through.
TResolutionPair CorrectedResolution(TResolutionPair printed, int measuredHor, int measuredVer) {
  // tenths x 100 mm / (hundredths / 100) mm
  return {RoundedQuotient(std::int64_t{printed.Hor} * 10000, measuredHor),
          RoundedQuotient(std::int64_t{printed.Ver} * 10000, measuredVer)};
}

// With 602.4 calibrated on a 600 dot printer and a 1200 dot grid, 6024 * 1200 / 600 gives 12048,
// or 1204.8. printerDpi must not be zero; the command passes at least kCoarsestGrid.
TResolutionPair FileResolution(TResolutionPair calibrated, int printerDpi, int deviceDpi) {
  // A page's inch is printerDpi of the printer's dots; calibrated of them make a true inch.
  return {RoundedQuotient(std::int64_t{calibrated.Hor} * deviceDpi, printerDpi),
          RoundedQuotient(std::int64_t{calibrated.Ver} * deviceDpi, printerDpi)};
}

int RunResolutionCommand(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err) {
  // Help wins wherever it stands, even beside arguments that would be refused or in the place of a
  // value.
  if (std::find_if(arguments.begin(), arguments.end(), [](const std::string& a) {
        return a == "--help" || a == "-h";
      }) != arguments.end()) {
    out << ExportHelpText() << std::flush;
    return out ? kExportDone : kExportFailed;
  }
  try {
    const TResolutionPair pair = Answer(ReadOptions(arguments));
    // Flushed before the stream is tested, since a full disk or closed pipe may show only when the
    // buffer is written out.
    out << TenthsText(pair.Hor) << ',' << TenthsText(pair.Ver) << '\n' << std::flush;
    if (!out) {
      err << kProgram << ": could not write to standard output\n";
      return kExportFailed;
    }
    return kExportDone;
  } catch (const TBadInput& bad) {
    err << kProgram << ": " << bad.Message << '\n';
    return kExportBadInput;
  }
}
