// korvane-export resolution: the pair from a calibration, for a script to hand to --resolution.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ExportOptions.h"
#include "ExportRun.h"

namespace {

struct CommandRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs the command inside the test process, with string streams in place of the program's output
// and error. The arguments are taken by value because the command's name is put in front of them.
CommandRun Resolution(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "resolution");
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunExport(arguments, out, err);
  return {code, out.str(), err.str()};
}

struct GoodCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* pair;
};

TEST(ResolutionCommand, PrintsThePairThatKeepsThePageTrueToSize) {
  // A calibration is scaled by page dots over printer dots: 602.4 x 1200 / 600 = 1204.8. Results
  // are rounded to a tenth, and an exact half goes to the even one: 602.3 / 2 = 301.15 becomes
  // 301.2, and 602.5 / 2 = 301.25 becomes 301.2 too. A measure corrects the old pair first: 600.0
  // x 100 / 99.6 = 602.41, so 602.4, which a 300-dot page for a 600-dot printer then halves to
  // 301.2.
  const GoodCase cases[] = {
      {"600-dot printer calibrated, 1200-dot page by default",
       {"--calibrated", "602.4,599.1", "--printer-dpi", "600"},
       "1204.8,1198.2"},
      {"a page of the printer's own grid keeps the calibration",
       {"--calibrated", "602.4,599.1", "--printer-dpi", "600", "--device-dpi", "600"},
       "602.4,599.1"},
      {"a half tenth rounds to the even tenth, up",
       {"--calibrated", "602.3,599.1", "--printer-dpi", "600", "--device-dpi", "300"},
       "301.2,299.6"},
      {"a half tenth rounds to the even tenth, down",
       {"--calibrated", "602.5,600.0", "--printer-dpi", "600", "--device-dpi", "300"},
       "301.2,300.0"},
      {"a coarse printer and a fine page",
       {"--calibrated=300.7,301.5", "--printer-dpi=300", "--device-dpi=2400"},
       "2405.6,2412.0"},
      {"measured: old x 100 / measured",
       {"--measured", "99.6,100.2", "--resolution", "600.0,600.0"},
       "602.4,598.8"},
      {"measured to a hundredth",
       {"--resolution", "600.0,600.0", "--measured", "99.62,100"},
       "602.3,600.0"},
      {"a square of exactly 100 mm keeps the pair",
       {"--measured", "100,100.00", "--resolution", "360.7,361.5"},
       "360.7,361.5"},
      {"measured, then for a page: corrected first, as the windows would hold it",
       {"--measured", "99.6,100.2", "--resolution", "600.0,600.0", "--printer-dpi", "600",
        "--device-dpi", "300"},
       "301.2,299.4"},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = Resolution(c.arguments);
    EXPECT_EQ(run.exitCode, kExportDone);
    EXPECT_EQ(run.err, "");
    // Compared whole, so a label, a unit or a second line would fail; a script can use the output
    // as it is.
    ASSERT_EQ(run.out, std::string(c.pair) + "\n") << "one line, the pair alone";
    // What it prints is what --resolution takes, unchanged.
    const TParseResult parsed =
        ParseExportOptions({"calibration", "--resolution", c.pair, "-o", "square.pdf"});
    // Stops here on a parse error, as the options of a failed parse would say nothing about the
    // pair.
    ASSERT_EQ(parsed.Error, "");
    // Horizontal comes first. The two numbers differ in every case above, so exchanged axes would
    // fail here.
    EXPECT_EQ(
        TenthsText(parsed.Options.DotsPerInchHor) + "," + TenthsText(parsed.Options.DotsPerInchVer),
        c.pair);
  }
}

struct BadCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* says;  // the message starts with the program's name, then says this
};

TEST(ResolutionCommand, RefusesWhatGivesNoPairInOneLineWithExitCode2) {
  // The limits of 200.0 and 3200.0 hold for the result as well as for what is typed in: 3000.0 x
  // 4800 / 300 = 48000.0 is refused though 3000.0 is allowed. One bad axis is enough: 600.0 and
  // 3200.0 doubled are 1200.0, which is in range, and 6400.0, which is not. When both are out, as
  // at 72 dots, the message names the horizontal one. A decimal comma makes three parts of
  // "99,6,100", so it is refused as a pair and not read as 99.6.
  const BadCase cases[] = {
      {"above the windows' range",
       {"--calibrated", "3000.0,3000.0", "--printer-dpi", "300", "--device-dpi", "4800"},
       "--device-dpi 4800 gives a horizontal resolution of 48000.0, outside the 200.0 to 3200.0"},
      {"below it",
       {"--calibrated", "600.0,200.0", "--printer-dpi", "600", "--device-dpi", "72"},
       "--device-dpi 72 gives a horizontal resolution of 72.0, outside"},
      {"only one axis out of range",
       {"--calibrated", "600.0,3200.0", "--printer-dpi", "600", "--device-dpi", "1200"},
       "gives a vertical resolution of 6400.0"},
      {"a measure that corrects past the range",
       {"--measured", "100,10.00", "--resolution", "600.0,600.0"},
       "--measured gives a vertical resolution of 6000.0, outside"},
      {"neither question", {"--printer-dpi", "600"}, "resolution: give --measured X,Y"},
      {"both questions",
       {"--measured", "100,100", "--resolution", "600,600", "--calibrated", "600,600",
        "--printer-dpi", "600"},
       "--measured and --calibrated: give one"},
      {"a calibration without its printer", {"--calibrated", "602.4,599.1"}, "--calibrated needs"},
      {"a measure without the test print's pair", {"--measured", "99.6,100"}, "--measured needs"},
      {"a grid without a printer",
       {"--measured", "99.6,100", "--resolution", "600,600", "--device-dpi", "300"},
       "--device-dpi goes with --printer-dpi"},
      {"not a pair",
       {"--calibrated", "602.4", "--printer-dpi", "600"},
       "--calibrated: \"602.4\" is not a pair"},
      {"a calibration out of range",
       {"--calibrated", "3200.1,600", "--printer-dpi", "600"},
       "--calibrated: 3200.1 is above 3200.0"},
      {"a printer of no dots",
       {"--calibrated", "600,600", "--printer-dpi", "0"},
       "--printer-dpi: 0 is below 72"},
      {"a measure of nothing",
       {"--measured", "0,100", "--resolution", "600,600"},
       "--measured: 0 is out of range"},
      {"a measure past the hundredth",
       {"--measured", "99.625,100", "--resolution", "600,600"},
       "more than two decimals"},
      {"a measure that is no number",
       {"--measured", "99,6,100", "--resolution", "600,600"},
       "is not a pair"},
      {"a negative measure",
       {"--measured", "-99.6,100", "--resolution", "600,600"},
       "is not a length"},
      {"a sheet's option",
       {"--calibrated", "600,600", "--printer-dpi", "600", "-o", "x.pdf"},
       "unknown option"},
      {"an option given twice",
       {"--calibrated", "600,600", "--printer-dpi", "600", "--printer-dpi", "300"},
       "--printer-dpi is given twice"},
      {"an option without its value",
       {"--calibrated", "600,600", "--printer-dpi"},
       "--printer-dpi needs a value"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = Resolution(c.arguments);
    EXPECT_EQ(run.exitCode, kExportBadInput);
    // A script that reads only the output must not find half an answer there, so the message goes
    // to the error stream alone.
    EXPECT_EQ(run.out, "") << "nothing a script could take for a pair";
    EXPECT_EQ(run.err.rfind("korvane-export: ", 0), 0u) << run.err;
    // Looks for a part of the message, so its wording may grow around the phrase that names the
    // option or the value at fault.
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // The first line break must be the last character. An empty message would slip through here,
    // since npos equals size() - 1 for size 0, but the check of the program's name above fails on
    // it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

TEST(ResolutionCommand, HelpDescribesIt) {
  // Asking for help is a success and goes to the output, although the same command with neither
  // --measured nor --calibrated is bad input.
  const CommandRun run = Resolution({"--help"});
  EXPECT_EQ(run.exitCode, kExportDone);
  for (const char* word : {"korvane-export resolution", "--measured", "--calibrated",
                           "--printer-dpi", "--device-dpi"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
