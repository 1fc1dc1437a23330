/*
 * Turns the command line's arguments into TExportOptions, or into a single error message.
 * ParseExportOptions lets ReadCommandWords split the arguments and, for an export, hands the words
 * to TOptionValues, whose Interpret fills the options step by step. The order matters: the kind of
 * output is settled first, then which options the sheet accepts, then the common values, and last
 * the ring, tape or vernier, whose checks use what was stored before. Millimetres and resolutions
 * are held as integers counting tenths. A problem is thrown as TBadInput and ends the reading, so
 * the user sees the first one found.
 */
#include "ExportOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "CommandLine.h"
#include "PrintingOptions.h"
#include "RingSheet.h"
#include "ScaleMarks.h"
#include "ScaleOptions.h"
#include "ScaleSheetPages.h"
#include "ScaleSteps.h"
#include "SettingRanges.h"
#include "TapeGeometry.h"
#include "VernierSheet.h"

namespace {

// The windows' resolution range, in the tenths their scroll bars count; both axes alike.
constexpr int kLowestDpi = kDotsPerInchHorRange.Lowest;
constexpr int kHighestDpi = kDotsPerInchHorRange.Highest;
// One pair of limits serves both axes in ReadResolution and TrueSizeResolution. If the two ranges
// ever differ, the build stops here instead of one axis being checked against the other's limits.
static_assert(kDotsPerInchVerRange.Lowest == kLowestDpi &&
              kDotsPerInchVerRange.Highest == kHighestDpi);
// As many as a print dialog offers; more is a typing mistake, not a print run.
constexpr int kMostCopies = 999;
// A picture is drawn in bands, but its file grows with the square of the grid: at 2400 dots per
// inch an A4 page is already 20 000 by 28 000 dots.
constexpr int kCoarsestGrid = 72;
constexpr int kFinestGrid = 4800;
constexpr int kFinestPictureGrid = 2400;

// Only the tail of the text is lowered, so the ending must be passed in lower case: "Sheet.PDF"
// matches ".pdf". The size is compared first because substr would otherwise start from a
// wrapped-around position for a text shorter than the ending.
bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && Lower(text.substr(text.size() - ending.size())) == ending;
}

// An empty text is refused, so that std::stoi is not handed one by the parsers below. The
// parameter is an unsigned char because std::isdigit is undefined for negative values, which plain
// chars outside ASCII can have.
bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

// Works on the integer itself, so no rounding creeps in: 3607 becomes "360.7" and 5 becomes "0.5".
std::string TenthsText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A decimal with at most one decimal, in tenths. A sign is read, so that "-5.0" is reported as
// out of range rather than as not a number.
int ParseTenths(const std::string& option, const std::string& text, int lowest, int highest,
                const std::string& unit) {
  // The permitted range is prepared once and ends each of the messages below, so the user learns
  // it whatever was wrong with the text.
  const std::string allowed =
      "; allowed " + TenthsText(lowest) + " to " + TenthsText(highest) + " " + unit;
  std::size_t start = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    start = 1;
  }
  // The text is cut at the first point after the sign. A second point stays in the decimals and
  // fails the digit test, so "1.2.3" is not a number; neither are ".5", whose whole part is empty,
  // and "12.", whose decimals are.
  const std::size_t point = text.find('.', start);
  const std::string whole =
      text.substr(start, point == std::string::npos ? text.npos : point - start);
  const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  if (!AllDigits(whole) || (point != std::string::npos && !AllDigits(decimals))) {
    throw TBadInput{option + ": " + Quoted(text) + " is not a number" + allowed};
  }
  // Comes after the digit test, so "12.34" is told that it has too many decimals while "12.x" is
  // told that it is not a number. Nothing is rounded.
  if (decimals.size() > 1) {
    throw TBadInput{option + ": " + text + " has more than one decimal" + allowed};
  }
  // Past six digits every value is out of range; stop before the integer could overflow.
  const bool huge = whole.find_first_not_of('0') != std::string::npos &&
                    whole.size() - whole.find_first_not_of('0') > 6;
  // A huge number is replaced by one just beyond both limits, so the range checks below refuse it
  // with either sign: for 2000 to 32000 it becomes 32001 or -32001. Otherwise "171.5" gives 171 *
  // 10 + 5 = 1715, and a missing decimal counts as 0.
  const int magnitude = huge ? std::max(highest, -lowest) + 1
                             : std::stoi(whole) * 10 + (decimals.empty() ? 0 : decimals[0] - '0');
  const int tenths = negative ? -magnitude : magnitude;
  if (tenths < lowest) {
    throw TBadInput{option + ": " + text + " is below " + TenthsText(lowest) + allowed};
  }
  if (tenths > highest) {
    throw TBadInput{option + ": " + text + " is above " + TenthsText(highest) + allowed};
  }
  return tenths;
}

// The counterpart of ParseTenths for settings without decimals, with the same signs and the same
// kinds of message. The unit is appended directly to the upper limit, so callers pass it with a
// leading space, or an empty text for a plain count.
int ParseWholeNumber(const std::string& option, const std::string& text, int lowest, int highest,
                     const std::string& unit) {
  const std::string allowed =
      "; allowed " + std::to_string(lowest) + " to " + std::to_string(highest) + unit;
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = negative || (!text.empty() && text[0] == '+') ? text.substr(1) : text;
  if (!AllDigits(digits)) {
    throw TBadInput{option + ": " + Quoted(text) + " is not a whole number" + allowed};
  }
  const std::size_t first = digits.find_first_not_of('0');
  // Leading zeros do not count towards the length, so "0000000000012" is still 12. Nine digits
  // give at most 999999999, which fits a 32-bit int; longer numbers skip std::stoi, which would
  // throw its own exception, and get a value outside the range instead.
  const bool huge = first != std::string::npos && digits.size() - first > 9;
  const int magnitude = huge ? std::max(highest, -lowest) + 1 : std::stoi(digits);
  const int value = negative ? -magnitude : magnitude;
  if (value < lowest) {
    throw TBadInput{option + ": " + text + " is below " + std::to_string(lowest) + allowed};
  }
  if (value > highest) {
    throw TBadInput{option + ": " + text + " is above " + std::to_string(highest) + allowed};
  }
  return value;
}

namespace {

// Millimetres as the options take them, rounded down or up to the tenth that still fits.
std::string FloorTenths(long double millimetres) {
  // Rounds down because the result is offered as an upper limit: 2.37 mm becomes "2.3", which
  // still fits. The tiny addition keeps a computed 2.2999999999999 from falling to 2.2, and a
  // negative size is shown as 0.0.
  return TenthsText(std::max(0, static_cast<int>(std::floor(millimetres * 10 + 1e-9L))));
}
// Rounds up because the result is offered as a lower limit: 9.42 mm becomes "9.5". The tiny
// subtraction keeps a computed 9.5000000000001 from rising to 9.6.
std::string CeilTenths(long double millimetres) {
  return TenthsText(static_cast<int>(std::ceil(millimetres * 10 - 1e-9L)));
}

// Why the texts cannot be drawn readably at this size, with what would fit; "" when they can.
// depthOption names the band or the tape's width.
std::string ReadableProblem(const TScaleFit& fit, const std::string& depthOption,
                            const TScaleMarks& marks) {
  // Depth is examined before spacing, and only the first problem is reported. The sizes suggested
  // come from the fit, rounded towards the side that fits, so that following the advice does not
  // lead straight back to the same message.
  const int numbersEvery = marks.NumbersEvery;
  const std::string size = TenthsText(static_cast<int>(std::lround(fit.Number * 10)));
  const long double smallest = kNumberSizeRange.Lowest / 10.0L;
  if (!fit.DepthFits()) {
    std::string problem = depthOption + ": " + FloorTenths(fit.Depth) +
                          " mm cannot hold the graduations and numbers of " + size + " mm; give " +
                          depthOption + " " + CeilTenths(fit.SmallestDepth) + " or more";
    // A smaller number size is suggested only if --number-size would accept it. When even the
    // smallest size is too large for the depth, a deeper band or tape is the one remedy named.
    if (fit.DepthNumber >= smallest) {
      problem += ", or --number-size " + FloorTenths(fit.DepthNumber) + " or less";
    }
    return problem;
  }
  if (!fit.SpacingFits()) {
    std::string problem = "--number-size: " + size + " mm numbers every " +
                          std::to_string(numbersEvery) + " " + NumbersEveryUnit(marks) +
                          " run into each other; give --numbers-every " +
                          std::to_string(fit.FittingEvery) + " or more";
    // The same limit holds for the spacing: without an acceptable smaller size, numbering less
    // often is the only advice.
    if (fit.SpacedNumber >= smallest) {
      problem += ", or --number-size " + FloorTenths(fit.SpacedNumber) + " or less";
    }
    return problem;
  }
  return {};
}

// The sheet's window has the setting: the options that only some windows have.
void RequireSheet(const std::map<std::string, std::string>& given, const std::string& option,
                  bool applies, const std::string& where) {
  // Looks at whether the option was typed, not at its value, so an option that does not belong to
  // the sheet is refused even if it repeats a default. Nothing happens when the option is absent.
  if (given.count(option) != 0 && !applies) {
    throw TBadInput{option + " applies only to " + where};
  }
}

// The word given for a setting of few choices, in lower case; throws unless it is one of them.
std::string ChosenWord(const TScaleOption& option, const std::string& value, bool tape = false) {
  // The lowered word is returned, so callers can compare it with lower-case literals however it
  // was typed. The tape flag picks the list to compare with, for an option whose words differ
  // between the ring and the tape; the error text uses the same flag.
  const std::string word = Lower(value);
  for (const std::string& choice : ScaleChoices(option, tape)) {
    if (word == choice) {
      return word;
    }
  }
  throw TBadInput{std::string(option.Name) + ": " + Quoted(value) + " is not allowed; use " +
                  ScaleChoicesText(option, tape)};
}

// The words' values read and checked against the sheet's window and the output.
class TOptionValues {
 public:
  // Keeps a reference to the words, not a copy, so they must outlive this object.
  // ParseExportOptions holds them in a local variable during the call.
  explicit TOptionValues(const TCommandWords& words) : words_(words) {}

  TExportOptions Interpret() const {
    if (!words_.SheetGiven) {
      throw TBadInput{
          "no sheet given; choose calibration, altitude, protractor, ring, tape or vernier"};
    }
    TExportOptions options;
    options.Sheet = words_.Sheet;
    options.Scale = words_.Scale;
    // Has to come before the checks below, which ask options.Kind, options.Print and
    // options.Output what is being written. With --print the output option is not read here at
    // all; ReadPrinting takes over.
    if (words_.Has("--print")) {
      ReadPrinting(words_, options);
    } else {
      ReadOutput(options);
    }
    const bool ring = words_.Scale == TScaleSheet::Ring;
    const bool tape = words_.Scale == TScaleSheet::Tape;
    const bool vernier = words_.Scale == TScaleSheet::Vernier;
    // A scale sheet takes precedence over words_.Sheet, which holds some value even when a ring,
    // tape or vernier was chosen. Without the !scale tests, that value could let the options of
    // the altitude sheet or the protractor through.
    const bool scale = ring || tape || vernier;
    const bool altitude = !scale && words_.Sheet == TSheet::Altitude;
    const bool protractor = !scale && words_.Sheet == TSheet::Protractor;
    RequireSheet(words_.Given, "--width", altitude || tape, "the altitude sheet and the tape");
    RequireSheet(words_.Given, "--length", altitude, "the altitude sheet");
    RequireSheet(words_.Given, "--numbers", altitude, "the altitude sheet");
    RequireSheet(words_.Given, "--reads", vernier, "the vernier");
    RequireSheet(words_.Given, "--lines", altitude || protractor || ring || tape || vernier,
                 "the altitude and protractor sheets, the ring and the tape");
    // These loops and single calls form the table of which option belongs to which sheet. They run
    // before the values are read, so a misplaced option is reported as misplaced and not for its
    // value, and the readers further down need not ask again.
    for (const char* option : {"--band", "--zero", "--letters"}) {
      RequireSheet(words_.Given, option, ring, "the ring");
    }
    RequireSheet(words_.Given, "--double", ring || tape, "the ring and the tape");
    RequireSheet(words_.Given, "--numbering", ring || tape, "the ring and the tape");
    RequireSheet(words_.Given, "--pages", ring || tape, "the ring and the tape");
    RequireSheet(words_.Given, "--list-pages", ring || tape, "the ring and the tape");
    if (words_.Has("--list-pages") && words_.Has("--print")) {
      throw TBadInput{"--list-pages lists the pages of files; leave out --print"};
    }
    for (const char* option : {"--from", "--to"}) {
      RequireSheet(words_.Given, option, tape, "the tape");
    }
    RequireSheet(words_.Given, "--circumference", tape || vernier, "the tape and the vernier");
    for (const char* option : {"--diameter", "--unit", "--division"}) {
      RequireSheet(words_.Given, option, ring || tape || vernier,
                   "the ring, the tape and the vernier");
    }
    for (const char* option : {"--divisions", "--numbers-every", "--number-size", "--direction",
                               "--overlap", "--whole", "--stroke-font"}) {
      RequireSheet(words_.Given, option, ring || tape, "the ring and the tape");
    }
    RequireSheet(words_.Given, "--no-collate", protractor,
                 "the protractor: copies of the other sheets are always separate jobs");
    const bool pages = options.Kind != TOutputKind::Text;
    // Catches --whole given alone, with neither a file of pages nor a printer. It stands before
    // the general check of --device-dpi so that the user gets this more exact reason.
    if (words_.Has("--device-dpi") && !pages && options.Output.empty() && !options.Print) {
      throw TBadInput{
          "--device-dpi: the drawing of --whole is in millimetres and has no dot grid; the grid "
          "is for the pages of -o FILE.pdf, .png or .svg"};
    }
    RequireSheet(words_.Given, "--device-dpi", pages, ".pdf, .png and .svg output");
    // The trace of the ring and the tape tiles the same page area as their files.
    const bool tracedScale = scale && !pages && !options.Print;
    RequireSheet(words_.Given, "--paper", pages || options.Print || tracedScale,
                 ".pdf, .png and .svg output, --print, and the ring's and the tape's text output");
    RequireSheet(words_.Given, "--print-option", options.Print, "--print");
    RequireSheet(words_.Given, "--margin", pages || tracedScale,
                 ".pdf, .png and .svg output, and the ring's and the tape's text output");
    // Margin, grid and paper are read independently of each other, but all three must be in place
    // before FilePageArea is called below.
    if (words_.Has("--margin")) {
      options.Margin =
          ParseTenths("--margin", words_.Value("--margin"), 0, kWidestMargin, "mm, one decimal");
    }

    if (words_.Has("--resolution")) {
      ReadResolution(words_.Value("--resolution"), options);
      options.ResolutionGiven = true;
    }
    // The tape has a --width too, with its own range, and ReadTape reads that one. Without the
    // altitude test, a tape's width would be checked against the range of the altitude strip.
    if (words_.Has("--width") && altitude) {
      options.StripWidth = ParseTenths("--width", words_.Value("--width"), kStripWidthRange.Lowest,
                                       kStripWidthRange.Highest, "mm, one decimal");
    }
    // Must stay ahead of --lines: ReadLines compares StripLength with the shortest strip that may
    // have thick lines, and would otherwise judge the default length.
    if (words_.Has("--length")) {
      options.StripLength =
          ParseTenths("--length", words_.Value("--length"), kStripLengthRange.Lowest,
                      kStripLengthRange.Highest, "mm, one decimal");
    }
    if (words_.Has("--lines")) {
      ReadLines(words_.Value("--lines"), options);
    }
    if (words_.Has("--numbers")) {
      const std::string value = Lower(words_.Value("--numbers"));
      if (value != "yes" && value != "no") {
        throw TBadInput{"--numbers: " + Quoted(words_.Value("--numbers")) +
                        " is not allowed; use yes or no"};
      }
      options.Numbers = value == "yes";
    }
    if (words_.Has("--copies")) {
      options.Copies = ParseWholeNumber("--copies", words_.Value("--copies"), 1, kMostCopies, "");
    }
    options.Collate = !words_.Has("--no-collate");
    if (words_.Has("--device-dpi")) {
      ReadDeviceDpi(words_.Value("--device-dpi"), options);
    }
    // Follows --device-dpi because the pair is derived from the grid. A resolution given by the
    // user is left alone, even if the sheet is then not true to size on the page.
    if (pages && !words_.Has("--resolution")) {
      TrueSizeResolution(options);
    }
    if (words_.Has("--paper")) {
      const std::string value = ChosenWord(ScaleOption("--paper"), words_.Value("--paper"));
      options.Paper = value == "a4" ? TPaper::A4 : TPaper::Letter;
      options.PaperGiven = true;
    }
    // Computed once grid, paper and margin are final. ReadScale and ReadVernier come after it, as
    // they hand the options to ScalePages and check whether the sheet fits.
    options.FileArea = FilePageArea(options.DeviceDpi, options.Paper, options.Margin);
    if (ring || tape) {
      ReadScale(options);
    } else if (vernier) {
      ReadVernier(options);
    }
    return options;
  }

 private:
  void ReadOutput(TExportOptions& options) const {
    // Listing needs no file name. When --output is given as well, the kind follows that file's
    // ending below; when it is not, --whole makes no difference because this case returns first.
    options.ListPages = words_.Has("--list-pages");
    if (!words_.Has("--output") && options.ListPages) {
      options.Kind = TOutputKind::Pdf;  // the pages the files would have
      return;
    }
    if (!words_.Has("--output") && words_.Has("--whole")) {
      // Output stays empty here, which is how Interpret recognises that no pages are written. Kind
      // keeps the value it had before the call.
      return;  // only the untiled drawing is written
    }
    if (!words_.Has("--output")) {
      throw TBadInput{
          "-o is missing: name the output file (.pdf, .png, .svg or .txt), or - for standard "
          "output"};
    }
    // Messages start with the option's recorded spelling instead of a fixed name, so that the user
    // can find it in the command typed.
    const std::string& spelled = words_.Spelling.at("--output");
    const std::string& path = words_.Value("--output");
    options.Output = path;
    if (path.empty()) {
      throw TBadInput{spelled + " names no file; give a .pdf, .png, .svg or .txt file, or -"};
    }
    // "-" is compared as the whole path, so a file such as "a-.pdf" is still judged by its ending.
    // Both "-" and .txt give the text kind; they differ only in the Output kept above.
    if (path == "-") {
      options.Kind = TOutputKind::Text;
    } else if (EndsWith(path, ".pdf")) {
      options.Kind = TOutputKind::Pdf;
    } else if (EndsWith(path, ".png")) {
      options.Kind = TOutputKind::Png;
    } else if (EndsWith(path, ".svg")) {
      options.Kind = TOutputKind::Svg;
    } else if (EndsWith(path, ".txt")) {
      options.Kind = TOutputKind::Text;
    } else {
      throw TBadInput{spelled + ": " + Quoted(path) +
                      " has an unknown ending; use .pdf, .png, .svg or .txt, or - for standard "
                      "output"};
    }
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The endings accepted above are four characters long, so a last path component of exactly
    // four is an ending without a name: "out/.pdf" leaves ".pdf" and is refused, while "out/a.pdf"
    // leaves five characters and passes.
    if (path != "-" && name.size() == 4) {
      throw TBadInput{spelled + ": " + Quoted(path) + " has no name before its ending"};
    }
  }

  void ReadResolution(const std::string& value, TExportOptions& options) const {
    const std::size_t comma = value.find(',');
    // Exactly one comma is required. This also catches decimal commas: "360,7,361,5" has three and
    // is refused as no pair, while "360,7" is split into 360 and 7, and the 7 then fails the
    // range.
    if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos) {
      throw TBadInput{"--resolution: " + Quoted(value) +
                      " is not a pair; give H,V in dots per inch, such as 600.0,600.0"};
    }
    const std::string unit = "dots per inch, one decimal";
    // Spaces are not trimmed, so "600.0, 600.0" is refused: the second part starts with a space
    // and is not a number. "360.7,361.5" is stored as 3607 and 3615.
    options.DotsPerInchHor =
        ParseTenths("--resolution", value.substr(0, comma), kLowestDpi, kHighestDpi, unit);
    options.DotsPerInchVer =
        ParseTenths("--resolution", value.substr(comma + 1), kLowestDpi, kHighestDpi, unit);
  }

  void ReadLines(const std::string& value, TExportOptions& options) const {
    const std::string lines = ChosenWord(ScaleOption("--lines"), value);
    options.Lines = lines == "thin"    ? TLineChoice::Thin
                    : lines == "thick" ? TLineChoice::Thick
                                       : TLineChoice::Graded;
    // The length limit concerns the altitude sheet alone. The sheet of the scales is tested first,
    // since options.Sheet has a value for them too. StripLength is the given length or the
    // default, already read by Interpret.
    if (options.Scale == TScaleSheet::None && options.Sheet == TSheet::Altitude &&
        options.Lines == TLineChoice::Thick && options.StripLength < kShortestThickStrip) {
      throw TBadInput{"--lines: thick is offered only for strips of " +
                      TenthsText(kShortestThickStrip) + " mm and longer; this --length is " +
                      TenthsText(options.StripLength) + " mm"};
    }
  }

  void ReadDeviceDpi(const std::string& value, TExportOptions& options) const {
    const int dpi =
        ParseWholeNumber("--device-dpi", value, kCoarsestGrid, kFinestGrid, " dots per inch");
    // The wider range is checked first and the one for pictures second, so 3000 passes for .pdf
    // but is refused for .png with a hint at the other format. Kind must therefore be known by
    // now.
    if (options.Kind == TOutputKind::Png && dpi > kFinestPictureGrid) {
      throw TBadInput{"--device-dpi: " + value + " is too fine for .png pictures; allowed " +
                      std::to_string(kCoarsestGrid) + " to " + std::to_string(kFinestPictureGrid) +
                      " (.pdf takes up to " + std::to_string(kFinestGrid) + ")"};
    }
    options.DeviceDpi = dpi;
  }

  // Without --resolution the pair is the page's own grid, so that the sheet is true to size.
  void TrueSizeResolution(TExportOptions& options) const {
    // The grid is in whole dots and the range in tenths, so 1200 becomes 12000. The grid may be
    // coarser or finer than the windows' resolutions: with their 200.0 to 3200.0, a grid of 150
    // gives 1500, below 2000, and cannot serve as the pair, so the user has to give one.
    const int tenths = options.DeviceDpi * 10;
    if (tenths < kLowestDpi || tenths > kHighestDpi) {
      throw TBadInput{"--device-dpi: " + std::to_string(options.DeviceDpi) +
                      " is outside the windows' resolutions (" + TenthsText(kLowestDpi) + " to " +
                      TenthsText(kHighestDpi) + "), so it needs --resolution"};
    }
    options.DotsPerInchHor = tenths;
    options.DotsPerInchVer = tenths;
  }

  // The options of the ring and the tape, checked together once each is read.
  void ReadVernier(TExportOptions& options) const {
    TVernierSettings& vernier = options.Vernier;
    vernier.Pages = ScalePages(options);
    vernier.Marks.Lines = options.Lines;
    // Refused before ReadGraduations, which would otherwise set up a scale of equal divisions.
    // --divisions and --numbering are already ruled out for the vernier by Interpret, so --unit is
    // the one way its unit can change.
    if (words_.Has("--unit") &&
        ChosenWord(ScaleOption("--unit"), words_.Value("--unit")) == "divisions") {
      throw TBadInput{"--unit: a vernier reads degrees or hours"};
    }
    ReadGraduations(vernier.Marks);
    // The two tests are equal when both options are given or neither is, so this single comparison
    // covers both mistakes. Afterwards one of the two Read calls stores a value and the other
    // leaves its field as it was.
    if (words_.Has("--circumference") == words_.Has("--diameter")) {
      throw TBadInput{
          "--circumference or --diameter: give one of them, the tape's circle or the ring's "
          "reading circle, in mm"};
    }
    Read("--circumference", vernier.Circumference);
    Read("--diameter", vernier.Diameter);
    const bool hours = vernier.Marks.Unit == TScaleUnit::Hours;
    if (!words_.Has("--reads")) {
      throw TBadInput{"--reads is missing: give what a vernier division reads, " +
                      std::string(hours ? "in minutes, such as 1" : "in degrees, such as 0.1")};
    }
    const std::string& reads = words_.Value("--reads");
    const TTenthsRange range = UnitField("--reads", vernier.Marks.Unit).Range;
    // Reads is held in the same unit as Marks.Division, minutes for hours and tenths of a degree
    // for degrees, so that the two can be divided: a division of 1.0 degree and a reading of 0.1
    // are 10 and 1, which makes 10 vernier divisions.
    vernier.Reads =
        hours ? ParseWholeNumber("--reads", reads, range.Lowest, range.Highest, " minutes")
              : ParseTenths("--reads", reads, range.Lowest, range.Highest, "degrees, one decimal");
    // A result of 0 means that the reading does not go into the division in a usable way. This is
    // checked before the fit, which is worked out for a vernier whose divisions exist.
    if (VernierDivisions(vernier.Marks, vernier.Reads) == 0) {
      const std::string division = hours ? std::to_string(vernier.Marks.Division) + " minutes"
                                         : TenthsText(vernier.Marks.Division) + " degrees";
      throw TBadInput{"--reads: " + reads + " does not divide the division of " + division +
                      " into two or more vernier divisions"};
    }
    // An empty text means that the vernier fits; otherwise the text is the complete message for
    // the user.
    if (const std::string problem = VernierFitProblem(vernier); !problem.empty()) {
      throw TBadInput{problem};
    }
  }

  void ReadScale(TExportOptions& options) const {
    // The pages and marks are gathered in local variables, since ring and tape share them, and
    // copied into the sheet's own settings by ReadRing or ReadTape. Fields whose option is absent
    // keep their defaults.
    TTilePages pages = ScalePages(options);
    Read("--overlap", pages.Overlap);
    TScaleMarks marks;
    marks.Lines = options.Lines;
    ReadGraduations(marks);
    Read("--number-size", marks.NumberSize);
    const bool ring = options.Scale == TScaleSheet::Ring;
    // The direction is forward when the chosen word is the first in the sheet's list, so the order
    // of the words in ScaleChoices carries meaning here. Ring and tape may use different words,
    // hence the flag.
    if (words_.Has("--direction")) {
      const TScaleOption& direction = ScaleOption("--direction");
      marks.Forward = ChosenWord(direction, words_.Value("--direction"), !ring) ==
                      ScaleChoices(direction, !ring).front();
    }
    if (words_.Has("--whole")) {
      options.Whole = words_.Value("--whole");
      if (!EndsWith(options.Whole, ".svg") || options.Whole.size() == 4) {
        throw TBadInput{"--whole: " + Quoted(options.Whole) + " is no .svg file"};
      }
    }
    // The font affects nothing but the untiled drawing, so it is refused without --whole instead
    // of being silently ignored. Whether the font can be found is not examined here.
    if (words_.Has("--stroke-font")) {
      if (!words_.Has("--whole")) {
        throw TBadInput{"--stroke-font applies only to the drawing of --whole"};
      }
      options.StrokeFont = words_.Value("--stroke-font");
      if (options.StrokeFont.empty()) {
        throw TBadInput{
            "--stroke-font: no font named; give a Hershey font (futural) or its .jhf file"};
      }
    }
    if (ring) {
      ReadRing(options, pages, marks);
    } else {
      ReadTape(options, pages, marks);
    }
  }

  // The scale's unit, its division and its numbers' spacing.
  void ReadGraduations(TScaleMarks& marks) const {
    // An explicit --unit wins; without it the unit is inferred, first from --divisions and then
    // from a numbering that starts with 24. The prefix test also accepts words such as "245",
    // which ReadRing or ReadTape refuses later by comparing the whole word.
    if (words_.Has("--unit")) {
      const std::string unit = ChosenWord(ScaleOption("--unit"), words_.Value("--unit"));
      marks.Unit = unit == "hours"       ? TScaleUnit::Hours
                   : unit == "divisions" ? TScaleUnit::Divisions
                                         : TScaleUnit::Degrees;
    } else if (words_.Has("--divisions")) {
      marks.Unit = TScaleUnit::Divisions;
    } else if (words_.Has("--numbering") &&
               Lower(words_.Value("--numbering")).rfind("24", 0) == 0) {
      // Numbered in hours: a scale of hours.
      marks.Unit = TScaleUnit::Hours;
    }
    if (marks.Unit == TScaleUnit::Divisions) {
      if (words_.Has("--division")) {
        throw TBadInput{"--division: equal divisions are set by --divisions N alone"};
      }
      // For equal divisions the step is one division and the spacing of the numbers counts
      // divisions. --divisions has to be read before the spacing, because it is both the upper
      // limit of --numbers-every and the basis of its default.
      marks.Division = 1;
      Read("--divisions", marks.Divisions);
      marks.NumbersEvery =
          words_.Has("--numbers-every")
              ? ParseWholeNumber("--numbers-every", words_.Value("--numbers-every"), 1,
                                 marks.Divisions, " divisions")
              : RoundSpacing(marks.Divisions);
      return;
    }
    // Reached only when the unit is not divisions. As --divisions alone would have selected that
    // unit, the conflict can only come from an explicit --unit that says otherwise.
    if (words_.Has("--divisions") && words_.Has("--unit")) {
      throw TBadInput{"--divisions applies only to --unit divisions"};
    }
    if (marks.Unit == TScaleUnit::Hours) {
      const TUnitField division = UnitField("--division", TScaleUnit::Hours);
      // On a scale of hours both the division and the spacing of the numbers count minutes, not
      // tenths. The start value of the range serves as the default.
      marks.Division = division.Range.Start;
      if (words_.Has("--division")) {
        const std::string& value = words_.Value("--division");
        marks.Division = ParseWholeNumber("--division", value, division.Range.Lowest,
                                          division.Range.Highest, " minutes");
        // The range alone would let through values between the offered ones, such as 3. The
        // comparison uses the parsed number written out again, so "05" is found as "5".
        const std::vector<std::string> offered = UnitChoices(division);
        if (std::find(offered.begin(), offered.end(), std::to_string(marks.Division)) ==
            offered.end()) {
          throw TBadInput{"--division: " + value +
                          " minutes is not offered; use 1, 2, 5, 10 or 20 minutes"};
        }
      }
      const TUnitField every = UnitField("--numbers-every", TScaleUnit::Hours);
      marks.NumbersEvery =
          words_.Has("--numbers-every")
              ? ParseWholeNumber("--numbers-every", words_.Value("--numbers-every"),
                                 every.Range.Lowest, every.Range.Highest, " minutes")
              : every.Range.Start;
      // Numbers stand at full hours. With a step of 60 minutes, 120 leaves no remainder and
      // passes, while 90 leaves 30 and is refused.
      if (marks.NumbersEvery % every.Step != 0) {
        throw TBadInput{"--numbers-every: " + std::to_string(marks.NumbersEvery) +
                        " minutes is not a whole number of hours; give 60, 120, 180 ..."};
      }
      return;
    }
    if (words_.Has("--division")) {
      const TScaleOption& division = ScaleOption("--division");
      const std::string& value = words_.Value("--division");
      marks.Division = ParseTenths(division.Name, value, division.Range.Lowest,
                                   division.Range.Highest, division.Unit);
      // Lying within the range is not enough: a division must also be one of those offered, and
      // the message lists them.
      if (!OfferedDivision(marks.Division)) {
        throw TBadInput{std::string(division.Name) + ": " + value + " is not offered; use " +
                        ScaleChoicesText(division, false) + " " + division.Unit};
      }
    }
    Read("--numbers-every", marks.NumbersEvery);
    // The spacing counts whole degrees and the division tenths, hence the factor of 10. With a
    // division of 2.5 degrees, numbers every 10 give 100 % 25 = 0 and fall on graduations; every
    // 12 gives 120 % 25 = 20 and is refused. The check also covers defaults, so changing the
    // division alone can fail here.
    if (marks.NumbersEvery * 10 % marks.Division != 0) {
      throw TBadInput{"--numbers-every: " + std::to_string(marks.NumbersEvery) +
                      " degrees is not a multiple of the division, " + TenthsText(marks.Division) +
                      " degrees"};
    }
  }

  void ReadRing(TExportOptions& options, const TTilePages& pages, const TScaleMarks& marks) const {
    // A reference into the options, so what is read here is already in place when ChooseRingPages
    // receives the options at the end.
    TRingSettings& ring = options.Ring;
    ring.Pages = pages;
    ring.Marks = marks;
    if (!words_.Has("--diameter")) {
      throw TBadInput{"--diameter is missing: give the ring's reading circle in mm, " +
                      ScaleRangeText(ScaleOption("--diameter"))};
    }
    Read("--diameter", ring.Diameter);
    Read("--band", ring.Band);
    // Doubling the band avoids halving an odd diameter. For 100.1 mm, stored as 1001, a band of
    // 50.0 gives 1000 and passes, while 50.1 gives 1002 and is refused. The message shows the
    // radius as 50.0 followed by a "5", that is 50.05.
    if (2 * ring.Band >= ring.Diameter) {
      throw TBadInput{"--band: " + TenthsText(ring.Band) +
                      " mm is not less than the ring's radius, " + TenthsText(ring.Diameter / 2) +
                      (ring.Diameter % 2 != 0 ? "5" : "") + " mm"};
    }
    Read("--zero", ring.Zero);
    if (words_.Has("--numbering")) {
      const std::string numbering =
          ChosenWord(ScaleOption("--numbering"), words_.Value("--numbering"));
      // ChosenWord accepts the words of any unit; this second check keeps those that suit the
      // ring's unit. With --unit degrees, "24" is a known word but is refused here.
      const std::vector<std::string> taken = NumberingChoices(ring.Marks.Unit);
      if (std::find(taken.begin(), taken.end(), numbering) == taken.end()) {
        throw TBadInput{"--numbering: " + numbering + " does not number a scale of " +
                        (ring.Marks.Unit == TScaleUnit::Hours ? "hours; use 24 or 24h"
                         : ring.Marks.Unit == TScaleUnit::Degrees
                             ? "degrees; use 360, 180 or dec"
                             : "divisions, which go from 0 to N - 1")};
      }
      // The three flags are set from one word, so at most one of them becomes true. "360" and "24"
      // leave them all false, the plain numbering of their unit.
      ring.Numbering180 = numbering == "180";
      ring.Declination = numbering == "dec";
      ring.Marks.HourSign = numbering == "24h";
    }
    if (words_.Has("--double")) {
      ring.Double = ChosenWord(ScaleOption("--double"), words_.Value("--double")) == "yes";
    }
    if (words_.Has("--letters")) {
      ring.Letters = ChosenWord(ScaleOption("--letters"), words_.Value("--letters")) == "yes";
    }
    // Needs the diameter, the band and the marks, so it follows all the reading. Legibility comes
    // first because its message names a value that would work; RingFitProblem then looks for other
    // obstacles.
    if (const std::string problem = ReadableProblem(RingFit(ring), "--band", ring.Marks);
        !problem.empty()) {
      throw TBadInput{problem};
    }
    if (const std::string problem = RingFitProblem(ring); !problem.empty()) {
      throw TBadInput{problem};
    }
    if (words_.Has("--pages")) {
      options.PagesGiven = words_.Value("--pages");
      // A printer's pages are known once its queue is asked (FitScaleSheet).
      if (!options.Print) {
        // Choosing pages depends on the finished ring and on the page area of the files, so it is
        // the last step. The list as typed is kept in PagesGiven in either case.
        if (const std::string problem = ChooseRingPages(options); !problem.empty()) {
          throw TBadInput{problem};
        }
      }
    }
  }

  void ReadTape(TExportOptions& options, const TTilePages& pages, const TScaleMarks& marks) const {
    TTapeSettings& tape = options.Tape;
    tape.Pages = pages;
    tape.Marks = marks;
    if (words_.Has("--circumference") == words_.Has("--diameter")) {
      throw TBadInput{
          "--circumference or --diameter: give one of them, the circle the tape "
          "wraps, in mm"};
    }
    Read("--circumference", tape.Circumference);
    Read("--diameter", tape.Diameter);
    Read("--width", tape.Width);
    if (words_.Has("--numbering")) {
      const std::string numbering =
          ChosenWord(ScaleOption("--numbering"), words_.Value("--numbering"));
      // The option's list also contains the ring's numberings, so the words that number a tape are
      // singled out here, and the message can say that the others belong to the ring.
      if (numbering != "24" && numbering != "24h") {
        throw TBadInput{"--numbering: " + numbering +
                        " numbers the ring alone; the tape takes 24 or 24h for hours"};
      }
      // Without --unit or --divisions, a numbering of 24 has already made this a scale of hours.
      // The error therefore appears only when one of those options chose another unit.
      if (tape.Marks.Unit != TScaleUnit::Hours) {
        throw TBadInput{"--numbering: " + numbering + " numbers a scale of hours"};
      }
      tape.Marks.HourSign = numbering == "24h";
    }
    if (words_.Has("--double")) {
      tape.Double = ChosenWord(ScaleOption("--double"), words_.Value("--double")) == "yes";
    }
    // The default range runs from the start value of --from to RangeAround for the tape's unit.
    // The marks must be complete by then, as for equal divisions the end depends on their number.
    tape.From = ScaleOption("--from").Range.Start;
    tape.To = RangeAround(tape.Marks);
    if (tape.Marks.Unit == TScaleUnit::Degrees) {
      Read("--from", tape.From);
      Read("--to", tape.To);
    } else {
      // Whole hours or divisions, from a turn below 0 to two turns above it.
      const int around = RangeAround(tape.Marks);
      const std::string unit = tape.Marks.Unit == TScaleUnit::Hours ? " hours" : " divisions";
      // The loop holds pointers to the two fields, so one statement can fill either of them. An
      // absent option leaves its default, and the two ends are checked separately: --to may be
      // smaller than --from.
      for (const auto& [name, value] : {std::pair{"--from", &tape.From}, {"--to", &tape.To}}) {
        if (words_.Has(name)) {
          *value = ParseWholeNumber(name, words_.Value(name), -around, 2 * around, unit);
        }
      }
    }
    // Equal ends would leave a tape without length. An end below the start is accepted, as in 350
    // to 10, which runs across 0.
    if (tape.To == tape.From) {
      throw TBadInput{"--to: " + std::to_string(tape.To) +
                      " is --from again; give a range such as 0 to 90, or 350 to 10 across 0"};
    }
    // The span is turned into tenths to match the division: 20 degrees are 200, and 2.5 degrees,
    // or 25, fit 8 times. Other units need no such check: the ends are whole hours, which 1, 2, 5,
    // 10 and 20 minutes all divide, or whole divisions.
    if (tape.Marks.Unit == TScaleUnit::Degrees &&
        !DivisionFits(tape.Marks.Division, TapeSpan(tape) * 10)) {
      throw TBadInput{"--division: " + TenthsText(tape.Marks.Division) +
                      " degrees does not divide the tape's range of " +
                      std::to_string(TapeSpan(tape)) + " degrees"};
    }
    // Runs once the range is known to be valid, since the fit is worked out from the complete
    // tape. Here the width plays the part that the band has for the ring.
    if (const std::string problem = ReadableProblem(TapeFit(tape), "--width", tape.Marks);
        !problem.empty()) {
      throw TBadInput{problem};
    }
    if (const std::string problem = TapeFitProblem(tape); !problem.empty()) {
      throw TBadInput{problem};
    }
    if (words_.Has("--pages")) {
      options.PagesGiven = words_.Value("--pages");
      // For files the page list is resolved at once, against the finished tape, so a wrong number
      // is reported with the other input errors. With --print it is merely stored.
      if (!options.Print) {
        if (const std::string problem = ChooseTapePages(options); !problem.empty()) {
          throw TBadInput{problem};
        }
      }
    }
  }

  // A numeric setting of the ring or the tape, when given, checked against its definition.
  void Read(const char* name, int& value) const {
    // An absent option leaves the value untouched, which is how defaults survive. Settings that
    // must be given are checked by the callers, as this method does not report a missing one.
    if (!words_.Has(name)) {
      return;
    }
    const TScaleOption& option = ScaleOption(name);
    const std::string& text = words_.Value(name);
    // The option's definition decides how its text is read, so the field passed in must count in
    // the same unit: tenths for one kind, whole numbers for the other. For tenths, "12.5" stores
    // 125. The space before the unit is added for ParseWholeNumber, which puts none in.
    value = option.Kind == TScaleOptionKind::Tenths
                ? ParseTenths(name, text, option.Range.Lowest, option.Range.Highest,
                              std::string(option.Unit) + ", one decimal")
                : ParseWholeNumber(name, text, option.Range.Lowest, option.Range.Highest,
                                   std::string(" ") + option.Unit);
  }

  const TCommandWords& words_;
};

}  // namespace

// The single place where TBadInput becomes a returned error, so callers need no handler for it.
// Exceptions of other types pass through.
TParseResult ParseExportOptions(const std::vector<std::string>& arguments) {
  try {
    TParseResult result;
    const TCommandWords words = ReadCommandWords(arguments);
    result.Request = words.Request;
    // Requests other than an export leave Options at its defaults, so they need neither a sheet
    // nor an output file.
    if (words.Request == TRequest::Export) {
      result.Options = TOptionValues(words).Interpret();
    }
    return result;
  } catch (const TBadInput& bad) {
    // Starts from a fresh result, so nothing half-read reaches the caller: besides the message it
    // holds defaults, including Request. The caller must look at Error before using the rest.
    TParseResult result;
    result.Error = bad.Message;
    return result;
  }
}
