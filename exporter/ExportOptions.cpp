#include "ExportOptions.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "StagedFiles.h"

namespace {

// The windows' ranges, in the tenths their scroll bars count.
constexpr int kLowestDpi = 2000;
constexpr int kHighestDpi = 32000;
constexpr int kNarrowestStrip = 70;
constexpr int kWidestStrip = 400;
constexpr int kShortestStrip = 700;
constexpr int kLongestStrip = 2400;
constexpr int kShortestThickStrip = 1200;  // the window offers "All thick" from here on
// As many as a print dialog offers; more is a typing mistake, not a print run.
constexpr int kMostCopies = 999;
// A picture is drawn in bands, but its file grows with the square of the grid: at 2400 dots per
// inch an A4 page is already 20 000 by 28 000 dots.
constexpr int kCoarsestGrid = 72;
constexpr int kFinestGrid = 4800;
constexpr int kFinestPictureGrid = 2400;

// Raised on the first fault; ParseExportOptions turns it into the result's message.
struct TBadInput {
  std::string Message;
};

struct TOptionSpec {
  const char* Name;
  bool TakesValue;
};

constexpr TOptionSpec kOptions[] = {
    {"--resolution", true}, {"--width", true},  {"--length", true},      {"--lines", true},
    {"--numbers", true},    {"--copies", true}, {"--no-collate", false}, {"--device-dpi", true},
    {"--paper", true},      {"--output", true},
};

// What the user typed, quoted and escaped, so that a message stays one plain line.
std::string Quoted(const std::string& text) {
  return QuotedFileName(text);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && Lower(text.substr(text.size() - ending.size())) == ending;
}

std::string TenthsText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A decimal with at most one decimal, in tenths. A sign is read, so that "-5.0" is reported as
// out of range rather than as not a number.
int ParseTenths(const std::string& option, const std::string& text, int lowest, int highest,
                const std::string& unit) {
  const std::string allowed =
      "; allowed " + TenthsText(lowest) + " to " + TenthsText(highest) + " " + unit;
  std::size_t start = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    start = 1;
  }
  const std::size_t point = text.find('.', start);
  const std::string whole =
      text.substr(start, point == std::string::npos ? text.npos : point - start);
  const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  if (!AllDigits(whole) || (point != std::string::npos && !AllDigits(decimals))) {
    throw TBadInput{option + ": " + Quoted(text) + " is not a number" + allowed};
  }
  if (decimals.size() > 1) {
    throw TBadInput{option + ": " + text + " has more than one decimal" + allowed};
  }
  // Past six digits every value is out of range; stop before the integer could overflow.
  const bool huge = whole.find_first_not_of('0') != std::string::npos &&
                    whole.size() - whole.find_first_not_of('0') > 6;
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

// The sheet's window has the setting: the options that only some windows have.
void RequireSheet(const std::map<std::string, std::string>& given, const std::string& option,
                  bool applies, const std::string& where) {
  if (given.count(option) != 0 && !applies) {
    throw TBadInput{option + " applies only to " + where};
  }
}

class TCommandLine {
 public:
  explicit TCommandLine(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  TParseResult Parse() {
    TParseResult result;
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
      const std::string& argument = arguments_[i];
      if (argument == "--help" || argument == "-h") {
        result.Request = TRequest::Help;
        return result;
      }
      if (argument == "--version") {
        result.Request = TRequest::Version;
        return result;
      }
      if (argument.size() > 1 && argument[0] == '-') {
        i = ReadOption(i);
      } else {
        ReadSheetName(argument);
      }
    }
    result.Options = Interpret();
    return result;
  }

 private:
  // Returns the index of the option's last argument.
  std::size_t ReadOption(std::size_t index) {
    const std::string& argument = arguments_[index];
    const std::size_t equals = argument.find('=');
    std::string spelled = argument.substr(0, equals);
    const std::string name = spelled == "-o" ? "--output" : spelled;
    const auto known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                    [&](const TOptionSpec& s) { return name == s.Name; });
    if (known == std::end(kOptions)) {
      throw TBadInput{"unknown option " + Quoted(spelled) + "; see korvane-export --help"};
    }
    if (given_.count(name) != 0) {
      throw TBadInput{spelled + " is given twice"};
    }
    spelling_[name] = spelled;
    if (!known->TakesValue) {
      if (equals != std::string::npos) {
        throw TBadInput{spelled + " takes no value"};
      }
      given_[name] = "";
      return index;
    }
    if (equals != std::string::npos) {
      given_[name] = argument.substr(equals + 1);
      return index;
    }
    if (index + 1 >= arguments_.size()) {
      throw TBadInput{spelled + " needs a value; see korvane-export --help"};
    }
    given_[name] = arguments_[index + 1];
    return index + 1;
  }

  void ReadSheetName(const std::string& argument) {
    if (sheetGiven_) {
      throw TBadInput{"unexpected argument " + Quoted(argument) + ": one sheet at a time"};
    }
    const std::string name = Lower(argument);
    for (const TSheet sheet : kAllSheets) {
      if (name == SheetName(sheet)) {
        sheet_ = sheet;
        sheetGiven_ = true;
        return;
      }
    }
    throw TBadInput{"unknown sheet " + Quoted(argument) +
                    "; choose calibration, altitude or protractor"};
  }

  bool Given(const std::string& name) const { return given_.count(name) != 0; }
  const std::string& Value(const std::string& name) const { return given_.at(name); }

  TExportOptions Interpret() const {
    if (!sheetGiven_) {
      throw TBadInput{"no sheet given; choose calibration, altitude or protractor"};
    }
    TExportOptions options;
    options.Sheet = sheet_;
    ReadOutput(options);
    const bool altitude = sheet_ == TSheet::Altitude;
    const bool protractor = sheet_ == TSheet::Protractor;
    RequireSheet(given_, "--width", altitude, "the altitude sheet");
    RequireSheet(given_, "--length", altitude, "the altitude sheet");
    RequireSheet(given_, "--numbers", altitude, "the altitude sheet");
    RequireSheet(given_, "--lines", altitude || protractor, "the altitude and protractor sheets");
    RequireSheet(given_, "--no-collate", protractor,
                 "the protractor: copies of the other sheets are always separate jobs");
    const bool pages = options.Kind != TOutputKind::Text;
    RequireSheet(given_, "--device-dpi", pages, ".pdf, .png and .svg output");
    RequireSheet(given_, "--paper", pages, ".pdf, .png and .svg output");

    if (Given("--resolution")) {
      ReadResolution(Value("--resolution"), options);
    }
    if (Given("--width")) {
      options.StripWidth = ParseTenths("--width", Value("--width"), kNarrowestStrip, kWidestStrip,
                                       "mm, one decimal");
    }
    if (Given("--length")) {
      options.StripLength = ParseTenths("--length", Value("--length"), kShortestStrip,
                                        kLongestStrip, "mm, one decimal");
    }
    if (Given("--lines")) {
      ReadLines(Value("--lines"), options);
    }
    if (Given("--numbers")) {
      const std::string value = Lower(Value("--numbers"));
      if (value != "yes" && value != "no") {
        throw TBadInput{"--numbers: " + Quoted(Value("--numbers")) +
                        " is not allowed; use yes or no"};
      }
      options.Numbers = value == "yes";
    }
    if (Given("--copies")) {
      options.Copies = ParseWholeNumber("--copies", Value("--copies"), 1, kMostCopies, "");
    }
    options.Collate = !Given("--no-collate");
    if (Given("--device-dpi")) {
      ReadDeviceDpi(Value("--device-dpi"), options);
    }
    if (pages && !Given("--resolution")) {
      TrueSizeResolution(options);
    }
    if (Given("--paper")) {
      const std::string value = Lower(Value("--paper"));
      if (value != "a4" && value != "letter") {
        throw TBadInput{"--paper: " + Quoted(Value("--paper")) +
                        " is not allowed; use a4 or letter"};
      }
      options.Paper = value == "a4" ? TPaper::A4 : TPaper::Letter;
    }
    return options;
  }

  void ReadOutput(TExportOptions& options) const {
    if (!Given("--output")) {
      throw TBadInput{
          "-o is missing: name the output file (.pdf, .png, .svg or .txt), or - for standard "
          "output"};
    }
    const std::string& spelled = spelling_.at("--output");
    const std::string& path = Value("--output");
    options.Output = path;
    if (path.empty()) {
      throw TBadInput{spelled + " names no file; give a .pdf, .png, .svg or .txt file, or -"};
    }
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
    if (path != "-" && name.size() == 4) {
      throw TBadInput{spelled + ": " + Quoted(path) + " has no name before its ending"};
    }
  }

  void ReadResolution(const std::string& value, TExportOptions& options) const {
    const std::size_t comma = value.find(',');
    if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos) {
      throw TBadInput{"--resolution: " + Quoted(value) +
                      " is not a pair; give H,V in dots per inch, such as 600.0,600.0"};
    }
    const std::string unit = "dots per inch, one decimal";
    options.DotsPerInchHor =
        ParseTenths("--resolution", value.substr(0, comma), kLowestDpi, kHighestDpi, unit);
    options.DotsPerInchVer =
        ParseTenths("--resolution", value.substr(comma + 1), kLowestDpi, kHighestDpi, unit);
  }

  void ReadLines(const std::string& value, TExportOptions& options) const {
    const std::string lines = Lower(value);
    if (lines == "thin") {
      options.Lines = TLineThickness::Thin;
    } else if (lines == "thick") {
      options.Lines = TLineThickness::Thick;
    } else if (lines == "graded") {
      options.Lines = TLineThickness::Graded;
    } else {
      throw TBadInput{"--lines: " + Quoted(value) + " is not allowed; use thin, thick or graded"};
    }
    if (options.Sheet == TSheet::Altitude && options.Lines == TLineThickness::Thick &&
        options.StripLength < kShortestThickStrip) {
      throw TBadInput{"--lines: thick is offered only for strips of " +
                      TenthsText(kShortestThickStrip) + " mm and longer; this --length is " +
                      TenthsText(options.StripLength) + " mm"};
    }
  }

  void ReadDeviceDpi(const std::string& value, TExportOptions& options) const {
    const int dpi =
        ParseWholeNumber("--device-dpi", value, kCoarsestGrid, kFinestGrid, " dots per inch");
    if (options.Kind == TOutputKind::Png && dpi > kFinestPictureGrid) {
      throw TBadInput{"--device-dpi: " + value + " is too fine for .png pictures; allowed " +
                      std::to_string(kCoarsestGrid) + " to " + std::to_string(kFinestPictureGrid) +
                      " (.pdf takes up to " + std::to_string(kFinestGrid) + ")"};
    }
    options.DeviceDpi = dpi;
  }

  // Without --resolution the pair is the page's own grid, so that the sheet is true to size.
  void TrueSizeResolution(TExportOptions& options) const {
    const int tenths = options.DeviceDpi * 10;
    if (tenths < kLowestDpi || tenths > kHighestDpi) {
      throw TBadInput{"--device-dpi: " + std::to_string(options.DeviceDpi) +
                      " is outside the windows' resolutions (" + TenthsText(kLowestDpi) + " to " +
                      TenthsText(kHighestDpi) + "), so it needs --resolution"};
    }
    options.DotsPerInchHor = tenths;
    options.DotsPerInchVer = tenths;
  }

  const std::vector<std::string>& arguments_;
  std::map<std::string, std::string> given_;     // option -> value, "--output" for -o too
  std::map<std::string, std::string> spelling_;  // option -> as the user wrote it
  TSheet sheet_ = TSheet::Calibration;
  bool sheetGiven_ = false;
};

}  // namespace

TParseResult ParseExportOptions(const std::vector<std::string>& arguments) {
  try {
    return TCommandLine(arguments).Parse();
  } catch (const TBadInput& bad) {
    TParseResult result;
    result.Error = bad.Message;
    return result;
  }
}

std::string ExportHelpText() {
  return R"(Usage: korvane-export SHEET -o FILE [OPTION]...
Prints one of korvane's sheets into a file, exactly as its window prints it.

Sheets:
  calibration              the 100 mm square that finds the printer's resolution
  altitude                 four strips graduated from 0 to 90 degrees
  protractor               the 90 degree protractor over four pages

Output, chosen by the file's ending:
  -o, --output FILE.pdf    one PDF file: every page of every job, in order
  -o, --output FILE.png    one black-and-white picture a page: FILE-1.png, FILE-2.png, ...
  -o, --output FILE.svg    one drawing a page at the paper's size: FILE-1.svg, ...
  -o, --output FILE.txt    the drawing operations, one a line
  -o -                     the drawing operations on standard output
A file is replaced only when the whole export has succeeded; a symbolic link is
followed and the file it names is replaced, keeping its permissions.

Pages of PDF, PNG and SVG output:
  --device-dpi R           the page's dot grid: R dots per inch (default 1200), 72 to
                           4800, for .png up to 2400
  --paper a4|letter        the paper (default a4); drawn from its corner, no margin

Settings, as the windows offer them:
  --resolution H,V         the printer's calibrated dots per inch, horizontally and
                           vertically, 200.0 to 3200.0, one decimal. The sheet is drawn
                           for a printer of that resolution: on pages it is true to size
                           when H and V equal --device-dpi, which is the default. For
                           text output the default is the windows' 360.7,361.5
  --width W                altitude: strip width in mm, 7.0 to 40.0 (default 10.0)
  --length L               altitude: strip length in mm, 70.0 to 240.0 (default 171.0)
  --lines thin|thick|graded
                           altitude and protractor: line thickness (default graded);
                           thick on the altitude sheet needs a length of 120.0 or more
  --numbers yes|no         altitude: degree numbers (default yes)
  --copies N               1 to 999 (default 1); every copy is a job of its own, except
  --no-collate             protractor: one job with each page repeated N times

  -h, --help               this text
  --version                the program's version

Exit status: 0 written; 1 the printing or writing failed, nothing written;
2 a bad command line or output file, nothing written. Ended by SIGINT, SIGTERM
or SIGHUP, it leaves nothing behind.
)";
}
