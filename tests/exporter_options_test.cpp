/*
 * Feeds argument lists to ParseExportOptions and compares what comes back with settings written
 * out by hand. A table row holds the arguments and a function that turns default options into the
 * expected ones; both sides are then flattened to one line of text, by Describe for the plain
 * sheets and by DescribeScale for the ring and the tape, and the two lines must match. Print
 * settings are compared field by field, and the help text is searched for the names it must
 * mention. Lengths and resolutions are typed with decimals but held as whole tenths, so 12.5 is
 * expected as 125.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ExportHelp.h"
#include "ExportOptions.h"

namespace {

// Every field in one line, so that a failing row shows all of them.
std::string Describe(const TExportOptions& o) {
  // Only fields written here are compared, so a new option needs its place in this line before a
  // case can check it. The queue, the print options and the two Given flags are not in it; the
  // print test compares those directly.
  std::ostringstream text;
  text << "sheet=" << static_cast<int>(o.Sheet) << " dpi=" << o.DotsPerInchHor << ","
       << o.DotsPerInchVer << " strip=" << o.StripWidth << "x" << o.StripLength
       << " lines=" << static_cast<int>(o.Lines) << " numbers=" << o.Numbers
       << " copies=" << o.Copies << " collate=" << o.Collate << " grid=" << o.DeviceDpi
       << " paper=" << static_cast<int>(o.Paper) << " output=" << o.Output
       << " kind=" << static_cast<int>(o.Kind);
  return text.str();
}

// One accepted command line. A field that expect leaves alone is expected to keep its default, so
// each row also checks that its arguments change nothing else that the compared line shows.
struct GoodCase {
  const char* name;
  std::vector<std::string> arguments;
  std::function<void(TExportOptions&)> expect;  // changes from the defaults
};

TEST(ExportOptions, ReadsTheSettingsAsTheWindowsHoldThem) {
  const GoodCase cases[] = {
      {"pages default to true size: the pair is the page's grid",
       {"calibration", "-o", "square.pdf"},
       [](TExportOptions& o) {
         // No --resolution is given, so the pair comes from the grid: 12000 is 1200.0 dots per
         // inch in tenths. DeviceDpi is not set here because the grid itself stays at its default.
         o.DotsPerInchHor = 12000;
         o.DotsPerInchVer = 12000;
         o.Output = "square.pdf";
         o.Kind = TOutputKind::Pdf;
       }},
      {"true size follows the grid",
       {"calibration", "--device-dpi", "600", "-o", "square.svg"},
       [](TExportOptions& o) {
         // The same rule with a grid from the command line: 600 dots per inch becomes 6000 both
         // ways.
         o.DotsPerInchHor = 6000;
         o.DotsPerInchVer = 6000;
         o.DeviceDpi = 600;
         o.Output = "square.svg";
         o.Kind = TOutputKind::Svg;
       }},
      {"text defaults to the windows' start values",
       {"calibration", "-o", "trace.txt"},
       [](TExportOptions& o) { o.Output = "trace.txt"; }},
      {"altitude example",
       {"altitude", "--resolution", "600.0,600.0", "--width", "12.5", "--length", "200.0",
        "--lines", "graded", "--numbers", "yes", "-o", "strips.pdf"},
       [](TExportOptions& o) {
         // The arguments also spell out graded lines and numbers, which are the defaults, so Lines
         // and Numbers need no change here.
         o.Sheet = TSheet::Altitude;
         o.DotsPerInchHor = 6000;
         o.DotsPerInchVer = 6000;
         // Millimetres in tenths: 12.5 becomes 125 and 200.0 becomes 2000.
         o.StripWidth = 125;
         o.StripLength = 2000;
         o.Output = "strips.pdf";
         o.Kind = TOutputKind::Pdf;
       }},
      {"protractor example: copies not collated",
       {"protractor", "--resolution", "600.0,600.0", "--lines", "thin", "--copies", "2",
        "--no-collate", "-o", "protractor.pdf"},
       [](TExportOptions& o) {
         o.Sheet = TSheet::Protractor;
         o.DotsPerInchHor = 6000;
         o.DotsPerInchVer = 6000;
         o.Lines = TLineChoice::Thin;
         o.Copies = 2;
         // Collating is on by default; --no-collate takes no value, so the -o after it is read as
         // the next option.
         o.Collate = false;
         o.Output = "protractor.pdf";
         o.Kind = TOutputKind::Pdf;
       }},
      {"range limits, values after =",
       {"altitude", "--resolution=200.0,3200.0", "--width=7.0", "--length=240.0", "-o=a.txt"},
       [](TExportOptions& o) {
         o.Sheet = TSheet::Altitude;
         // Two different numbers show the order of the pair: the first is horizontal, the second
         // vertical. The limits themselves are accepted, and = joins a value to the short -o as
         // well as to the long options.
         o.DotsPerInchHor = 2000;
         o.DotsPerInchVer = 32000;
         o.StripWidth = 70;
         o.StripLength = 2400;
         o.Output = "a.txt";
       }},
      {"whole numbers without a decimal",
       {"altitude", "--resolution", "601,3200", "--width", "40", "--length", "70", "-o", "a.txt"},
       [](TExportOptions& o) {
         o.Sheet = TSheet::Altitude;
         // A number without a decimal still means whole units, so 601 has to become 6010 and not
         // 601.
         o.DotsPerInchHor = 6010;
         o.DotsPerInchVer = 32000;
         o.StripWidth = 400;
         o.StripLength = 700;
         o.Output = "a.txt";
       }},
      {"thick from exactly 120.0 mm",
       {"altitude", "--lines", "thick", "--length", "120.0", "--numbers", "no", "-o", "-"},
       [](TExportOptions& o) {
         o.Sheet = TSheet::Altitude;
         // 1200 tenths is the shortest strip that may have thick lines; this row sits exactly on
         // that limit.
         o.StripLength = 1200;
         o.Lines = TLineChoice::Thick;
         o.Numbers = false;
         o.Output = "-";
       }},
      {"thick protractor has no length rule",
       {"protractor", "--lines", "THICK", "--output", "p.PNG", "--device-dpi", "2400", "--paper",
        "Letter"},
       [](TExportOptions& o) {
         o.Sheet = TSheet::Protractor;
         o.DotsPerInchHor = 24000;
         o.DotsPerInchVer = 24000;
         // StripLength keeps its default here, as the length limit on thick lines belongs to the
         // altitude sheet alone. Upper and lower case do not matter in THICK, Letter or the .PNG
         // ending, yet Output must keep the name as it was typed.
         o.Lines = TLineChoice::Thick;
         o.Output = "p.PNG";
         o.Kind = TOutputKind::Png;
         o.DeviceDpi = 2400;
         o.Paper = TPaper::Letter;
       }},
      {"finest PDF grid, most copies, option before the sheet",
       {"--copies", "999", "calibration", "--device-dpi", "4800", "--resolution", "3200.0,3200.0",
        "-o", "dir/x.pdf"},
       [](TExportOptions& o) {
         // A given resolution wins over the grid: true size at 4800 would be 48000, but the pair
         // stays at the 3200.0 that was asked for.
         o.DotsPerInchHor = 32000;
         o.DotsPerInchVer = 32000;
         o.Copies = 999;
         o.DeviceDpi = 4800;
         o.Output = "dir/x.pdf";
         o.Kind = TOutputKind::Pdf;
       }},
      {"coarsest grid",
       {"calibration", "--device-dpi", "72", "--resolution", "360.7,361.5", "-o", "x.png"},
       [](TExportOptions& o) {
         // The typed pair 360.7,361.5 equals the default 3607 and 3615, so it is not set here. Had
         // it been ignored, the true-size rule would have given 720 both ways and the row would
         // fail.
         o.DeviceDpi = 72;
         o.Output = "x.png";
         o.Kind = TOutputKind::Png;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TParseResult result = ParseExportOptions(c.arguments);
    // A refused row ends the whole test here, so the rows after it do not run; a mere difference
    // in the options below fails its own row and the loop goes on.
    ASSERT_EQ(result.Error, "");
    EXPECT_EQ(result.Request, TRequest::Export);
    TExportOptions expected;
    c.expect(expected);
    EXPECT_EQ(Describe(result.Options), Describe(expected));
  }
}

// These command lines lack an output, and some lack a sheet too, which would matter for an export.
// A request for help or the version must still come back without an error.
TEST(ExportOptions, HelpAndVersionWinOverMissingSettings) {
  const struct {
    std::vector<std::string> arguments;
    TRequest request;
  } cases[] = {
      {{"--help"}, TRequest::Help},
      {{"altitude", "-h"}, TRequest::Help},
      {{"--version"}, TRequest::Version},
      {{"protractor", "--copies", "2", "--version"}, TRequest::Version},
  };
  for (const auto& c : cases) {
    const TParseResult result = ParseExportOptions(c.arguments);
    // The last argument is the help or version option in each row, so it serves as the row's name
    // in a failure.
    EXPECT_EQ(result.Error, "") << c.arguments.back();
    EXPECT_EQ(result.Request, c.request) << c.arguments.back();
  }
}

// One command line that prints. An empty queue stands for the default printer, and the two flags
// tell a setting that was typed from one that merely has its default value.
struct PrintCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* queue;
  std::vector<std::pair<std::string, std::string>> printOptions;
  bool resolutionGiven;
  bool paperGiven;
};

// None of the rows has -o: --print takes its place as the destination. A queue is attached with =,
// since a bare --print already means the default printer.
TEST(ExportOptions, PrintChoosesAQueueInsteadOfAFile) {
  const PrintCase cases[] = {
      {"the default printer", {"calibration", "--print"}, "", {}, false, false},
      {"a queue and its options in order, values with = of their own",
       {"protractor", "--print=Office/duplex", "--print-option", "Resolution=600dpi",
        "--print-option=job-name=a=b", "--print-option", "empty="},
       "Office/duplex",
       {{"Resolution", "600dpi"}, {"job-name", "a=b"}, {"empty", ""}},
       false,
       false},
      {"a calibrated pair and the paper",
       {"altitude", "--print=Office", "--resolution", "602.4,599.1", "--paper", "letter"},
       "Office",
       {},
       true,
       true},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TParseResult result = ParseExportOptions(c.arguments);
    ASSERT_EQ(result.Error, "");
    EXPECT_TRUE(result.Options.Print);
    EXPECT_EQ(result.Options.Queue, c.queue);
    // Order counts in this comparison. The name ends at its first =, so job-name=a=b gives
    // job-name and a=b, and empty= gives an empty value instead of an error.
    EXPECT_EQ(result.Options.PrintOptions, c.printOptions);
    EXPECT_EQ(result.Options.ResolutionGiven, c.resolutionGiven);
    EXPECT_EQ(result.Options.PaperGiven, c.paperGiven);
  }
}

// The words are looked up as plain substrings, so their place and layout in the help are free to
// change. A missing word is printed and the search goes on.
TEST(ExportOptions, HelpNamesEveryOptionAndSheet) {
  const std::string help = ExportHelpText();
  for (const char* word : {"calibration",
                           "altitude",
                           "protractor",
                           "--resolution",
                           "--width",
                           "--length",
                           "--lines",
                           "--numbers",
                           "--copies",
                           "--no-collate",
                           "--device-dpi",
                           "--paper",
                           "--margin",
                           "--print",
                           "--print-option",
                           "resolution --measured",
                           "-o",
                           "--help",
                           "--version",
                           ".pdf",
                           ".png",
                           ".svg",
                           ".txt"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

}  // namespace

namespace {

// The ring's and the tape's settings in one line.
std::string DescribeScale(const TExportOptions& o) {
  const TRingSettings& r = o.Ring;
  const TTapeSettings& t = o.Tape;
  std::ostringstream text;
  // Output, its kind, the device grid and the paper choice are not in this line, which is why the
  // cases below leave them out of their expected settings. The grid and the paper show only
  // through the page values they lead to.
  text << "scale=" << static_cast<int>(o.Scale) << " whole=" << o.Whole << " font=" << o.StrokeFont
       << " | ring dpi=" << r.Pages.DotsPerInchHor << "," << r.Pages.DotsPerInchVer
       << " paper=" << r.Pages.PaperWidth << "x" << r.Pages.PaperHeight
       << " overlap=" << r.Pages.Overlap << " division=" << r.Marks.Division
       << " every=" << r.Marks.NumbersEvery << " lines=" << static_cast<int>(r.Marks.Lines)
       << " forward=" << r.Marks.Forward << " diameter=" << r.Diameter << " band=" << r.Band
       << " zero=" << r.Zero << " 180=" << r.Numbering180 << " letters=" << r.Letters
       << " | tape dpi=" << t.Pages.DotsPerInchHor << "," << t.Pages.DotsPerInchVer
       << " overlap=" << t.Pages.Overlap << " division=" << t.Marks.Division
       << " forward=" << t.Marks.Forward << " circumference=" << t.Circumference
       << " diameter=" << t.Diameter << " width=" << t.Width << " range=" << t.From << ".." << t.To;
  return text.str();
}

TEST(ExportOptions, ReadsTheRingAndTheTape) {
  const GoodCase cases[] = {
      {"a ring with every option of its own, on letter pages",
       {"ring",  "--diameter",  "457.2",   "--band",          "30.5",   "--zero",
        "237.5", "--direction", "ccw",     "--numbering",     "180",    "--letters",
        "yes",   "--division",  "0.5",     "--numbers-every", "5",      "--overlap",
        "12.5",  "--lines",     "thin",    "--paper",         "letter", "--device-dpi",
        "600",   "-o",          "ring.pdf"},
       [](TExportOptions& o) {
         o.Scale = TScaleSheet::Ring;
         TRingSettings& r = o.Ring;
         // In order: the resolution pair, the paper's width and height, and the overlap. Letter
         // paper is 215.9 by 279.4 mm, held as 2159 and 2794, and the pair is the true size of the
         // 600 grid.
         r.Pages = {6000, 6000, 2159, 2794, 125};
         // The two fives differ in unit: the division 0.5 is held in tenths, while the step of the
         // numbers stays the whole 5 that was typed. Counting ccw clears Forward.
         r.Marks = {5, 5, TLineChoice::Thin, false};
         r.Diameter = 4572;
         r.Band = 305;
         r.Zero = 2375;
         r.Numbering180 = true;
         r.Letters = true;
       }},
      {"a ring into the untiled drawing alone, in strokes",
       {"ring", "--diameter", "600", "--whole", "ring.svg", "--stroke-font", "futural"},
       [](TExportOptions& o) {
         o.Scale = TScaleSheet::Ring;
         // --whole is destination enough without -o, and its file goes to Whole.
         o.Whole = "ring.svg";
         o.StrokeFont = "futural";
         o.Ring.Pages.DotsPerInchHor = 3607;  // no pages: the windows' start values
         o.Ring.Pages.DotsPerInchVer = 3615;
         o.Ring.Diameter = 6000;
       }},
      {"a tape by its diameter, up, at a calibrated pair",
       {"tape", "--diameter", "450", "--direction", "up", "--width", "15", "--from", "-10", "--to",
        "370", "--division", "2", "--resolution", "600.4,599.1", "-o", "tape.pdf"},
       [](TExportOptions& o) {
         o.Scale = TScaleSheet::Tape;
         TTapeSettings& t = o.Tape;
         t.Pages.DotsPerInchHor = 6004;
         t.Pages.DotsPerInchVer = 5991;
         t.Marks.Division = 20;
         // For a tape, up is the direction that clears Forward, as ccw does for a ring.
         t.Marks.Forward = false;
         // The diameter is kept as typed and not converted, so Circumference must stay at its
         // default; the next case is the reverse.
         t.Diameter = 4500;
         t.Width = 150;
         // The ends of the range are whole numbers, not tenths. A value with a minus sign must be
         // read as the value of --from and not as another option, and the range may pass a full
         // turn.
         t.From = -10;
         t.To = 370;
       }},
      {"a tape by its circumference",
       {"tape", "--circumference", "1413.7", "-o", "-"},
       [](TExportOptions& o) {
         o.Scale = TScaleSheet::Tape;
         o.Tape.Circumference = 14137;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TParseResult result = ParseExportOptions(c.arguments);
    ASSERT_EQ(result.Error, "");
    TExportOptions expected;
    c.expect(expected);
    // Both the ring's and the tape's settings are in the text, so an option that lands in the
    // other sheet's settings fails the row as well.
    EXPECT_EQ(DescribeScale(result.Options), DescribeScale(expected));
  }
}

TEST(ExportOptions, HelpNamesTheRingAndTheTapeWithTheirOptions) {
  const std::string help = ExportHelpText();
  for (const char* word : {"ring",
                           "tape",
                           "--diameter",
                           "--band",
                           "--zero",
                           "--direction",
                           "--numbering",
                           "--letters",
                           "--circumference",
                           "--from",
                           "--to",
                           "--division",
                           "--numbers-every",
                           "--overlap",
                           "--whole",
                           "--stroke-font",
                           "hershey-fonts-data",
                           "--number-size",
                           "--pages",
                           "--list-pages"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
