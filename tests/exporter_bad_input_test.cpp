/*
 * Runs the exporter as a separate program with wrong command lines and checks that each is refused
 * before anything is made. A table holds the mistakes; one loop gives every row a fresh scratch
 * folder with the same two obstacles in it, runs the exporter there and compares exit code, both
 * output streams and the folder's names with what a refusal must give. The CUPS variables are set
 * in this process for the exporter to inherit, and cleared again before the checks. A second test
 * covers the two requests that need neither a sheet nor an output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BuildSettings.h"
#include "ExporterRuns.h"

namespace {

// Rows are filled in by position, so a new field goes last or every row has to change. Rows about
// a limit use the nearest value outside it: 199.9 against a lowest resolution of 200.0, 4801
// against a highest grid of 4800. A limit that slips outwards by one step then fails its row.
struct BadCase {
  const char* name;
  // In command-line order and without the program's name. Output names are relative, so they land
  // in the folder the run is given.
  std::vector<std::string> arguments;
  // Looked for anywhere in the error text, so "-o" is also found inside "--output"; the row that
  // uses the long spelling therefore asks for "--output" in full. Where the mistake is a stray
  // word and not an option's value, it is the word itself, such as "compass" or "Office".
  const char* named;  // what the message must name
};

// Each row is one kind of mistake; the output names lie in the scratch folder, which also holds
// a file "notes" and a folder "taken.pdf".
const BadCase kBadCases[] = {
    {"unknown sheet", {"compass", "-o", "x.pdf"}, "compass"},
    {"no sheet", {"-o", "x.pdf"}, "sheet"},
    {"two sheets", {"calibration", "altitude", "-o", "x.pdf"}, "altitude"},
    {"unknown option", {"calibration", "--colour", "red", "-o", "x.pdf"}, "--colour"},
    {"unknown short option", {"calibration", "-x", "-o", "x.pdf"}, "-x"},
    {"option given twice",
     {"calibration", "--copies", "2", "--copies", "3", "-o", "x.pdf"},
     "--copies"},
    {"value missing at the end", {"calibration", "-o", "x.pdf", "--copies"}, "--copies"},
    {"flag given a value", {"protractor", "--no-collate=yes", "-o", "x.pdf"}, "--no-collate"},
    {"resolution below 200.0",
     {"calibration", "--resolution", "199.9,600.0", "-o", "x.pdf"},
     "--resolution"},
    {"resolution above 3200.0",
     {"calibration", "--resolution", "600.0,3200.1", "-o", "x.pdf"},
     "--resolution"},
    {"resolution with two decimals",
     {"calibration", "--resolution", "600.05,600.0", "-o", "x.pdf"},
     "--resolution"},
    {"resolution with one value",
     {"calibration", "--resolution", "600.0", "-o", "x.pdf"},
     "--resolution"},
    {"resolution with three values",
     {"calibration", "--resolution", "600.0,600.0,600.0", "-o", "x.pdf"},
     "--resolution"},
    {"resolution not a number",
     {"altitude", "--resolution", "600.0,6e2", "-o", "x.pdf"},
     "--resolution"},
    {"width below 7.0", {"altitude", "--width", "6.9", "-o", "x.pdf"}, "--width"},
    {"width above 40.0", {"altitude", "--width", "40.1", "-o", "x.pdf"}, "--width"},
    {"width with two decimals", {"altitude", "--width", "10.25", "-o", "x.pdf"}, "--width"},
    {"width negative", {"altitude", "--width", "-10.0", "-o", "x.pdf"}, "--width"},
    {"width past any integer",
     {"altitude", "--width", "99999999999999.0", "-o", "x.pdf"},
     "--width"},
    {"length below 70.0", {"altitude", "--length", "69.9", "-o", "x.pdf"}, "--length"},
    {"length above 240.0", {"altitude", "--length", "240.1", "-o", "x.pdf"}, "--length"},
    {"thick on a strip shorter than 120.0 mm",
     {"altitude", "--length", "119.9", "--lines", "thick", "-o", "x.pdf"},
     "--lines"},
    {"unknown thickness", {"protractor", "--lines", "bold", "-o", "x.pdf"}, "--lines"},
    {"margin on text output", {"calibration", "--margin", "5", "-o", "x.txt"}, "--margin"},
    {"margin above 50.0", {"calibration", "--margin", "50.1", "-o", "x.pdf"}, "--margin"},
    {"margin negative", {"calibration", "--margin", "-1.0", "-o", "x.png"}, "--margin"},
    {"margin in inches", {"calibration", "--margin", "0.5in", "-o", "x.svg"}, "--margin"},
    {"a printer and a file", {"calibration", "--print", "-o", "x.pdf"}, "--print"},
    {"a grid for a printer", {"calibration", "--print", "--device-dpi", "600"}, "--device-dpi"},
    {"a margin for a printer", {"calibration", "--print=Office", "--margin", "5"}, "--margin"},
    {"a printer's option for a file",
     {"calibration", "--print-option", "sides=one-sided", "-o", "x.pdf"},
     "--print-option"},
    {"a printer's option without a value",
     {"calibration", "--print", "--print-option", "landscape"},
     "--print-option"},
    {"a printer's option without a name",
     {"calibration", "--print", "--print-option", "=600dpi"},
     "--print-option"},
    {"the queue after a space", {"calibration", "--print", "Office"}, "Office"},
    {"the untiled drawing for a printer",
     {"ring", "--print=Office", "--whole", "w.svg"},
     "--whole"},
    {"numbers neither yes nor no", {"altitude", "--numbers", "maybe", "-o", "x.pdf"}, "--numbers"},
    {"no copies", {"calibration", "--copies", "0", "-o", "x.pdf"}, "--copies"},
    {"negative copies", {"calibration", "--copies", "-2", "-o", "x.pdf"}, "--copies"},
    {"copies not a number", {"calibration", "--copies", "two", "-o", "x.pdf"}, "--copies"},
    {"copies with a decimal", {"calibration", "--copies", "2.0", "-o", "x.pdf"}, "--copies"},
    {"more copies than a dialog offers",
     {"calibration", "--copies", "1000", "-o", "x.pdf"},
     "--copies"},
    {"width on the calibration sheet",
     {"calibration", "--width", "10.0", "-o", "x.pdf"},
     "--width"},
    {"numbers on the protractor", {"protractor", "--numbers", "yes", "-o", "x.pdf"}, "--numbers"},
    {"thickness on the calibration sheet",
     {"calibration", "--lines", "thin", "-o", "x.pdf"},
     "--lines"},
    {"collation on the altitude sheet",
     {"altitude", "--no-collate", "-o", "x.pdf"},
     "--no-collate"},
    {"grid below 72", {"calibration", "--device-dpi", "71", "-o", "x.pdf"}, "--device-dpi"},
    {"grid above 4800", {"calibration", "--device-dpi", "4801", "-o", "x.pdf"}, "--device-dpi"},
    {"grid too fine for the windows, without a resolution",
     {"calibration", "--device-dpi", "4800", "-o", "x.pdf"},
     "--device-dpi"},
    {"grid too coarse for the windows, without a resolution",
     {"calibration", "--device-dpi", "150", "-o", "x.png"},
     "--device-dpi"},
    {"picture grid above 2400",
     {"calibration", "--device-dpi", "2401", "-o", "x.png"},
     "--device-dpi"},
    {"grid for a text trace",
     {"calibration", "--device-dpi", "600", "-o", "x.txt"},
     "--device-dpi"},
    {"paper for standard output", {"calibration", "--paper", "a4", "-o", "-"}, "--paper"},
    {"unknown paper", {"calibration", "--paper", "a3", "-o", "x.pdf"}, "--paper"},
    {"no output", {"calibration"}, "-o"},
    {"empty output", {"calibration", "-o", ""}, "-o"},
    {"unknown ending", {"calibration", "-o", "x.jpg"}, "-o"},
    {"no ending", {"calibration", "--output", "x"}, "--output"},
    {"ending without a name", {"calibration", "-o", "sub/.pdf"}, "-o"},
    {"folder does not exist", {"calibration", "-o", "missing/x.pdf"}, "-o"},
    {"folder is a file", {"calibration", "-o", "notes/x.pdf"}, "-o"},
    {"output is a folder", {"calibration", "-o", "taken.pdf"}, "-o"},
    {"folder cannot be written", {"calibration", "-o", "/proc/x.pdf"}, "-o"},
    {"ring without a diameter", {"ring", "-o", "x.pdf"}, "--diameter"},
    {"ring below 100 mm", {"ring", "--diameter", "99.9", "-o", "x.pdf"}, "--diameter"},
    {"ring above 3000 mm", {"ring", "--diameter", "3000.1", "-o", "x.pdf"}, "--diameter"},
    {"band as wide as the radius",
     {"ring", "--diameter", "200", "--band", "100", "-o", "x.pdf"},
     "--band"},
    {"division not offered",
     {"ring", "--diameter", "500", "--division", "3", "-o", "x.pdf"},
     "--division"},
    {"division below half a degree",
     {"ring", "--diameter", "500", "--division", "0.1", "-o", "x.pdf"},
     "--division"},
    {"numbers not on the division",
     {"ring", "--diameter", "500", "--division", "2", "--numbers-every", "5", "-o", "x.pdf"},
     "--numbers-every"},
    {"direction of the tape on the ring",
     {"ring", "--diameter", "500", "--direction", "down", "-o", "x.pdf"},
     "--direction"},
    {"zero of a full turn",
     {"ring", "--diameter", "500", "--zero", "360", "-o", "x.pdf"},
     "--zero"},
    {"numbering neither 360 nor 180",
     {"ring", "--diameter", "500", "--numbering", "90", "-o", "x.pdf"},
     "--numbering"},
    {"overlap leaving no room on the page",
     {"ring", "--diameter", "500", "--overlap", "70", "-o", "x.pdf"},
     "--overlap"},
    {"tape options on the ring",
     {"ring", "--diameter", "500", "--from", "10", "-o", "x.pdf"},
     "--from"},
    {"ring options on the protractor", {"protractor", "--band", "20", "-o", "x.pdf"}, "--band"},
    {"tape without its circle", {"tape", "-o", "x.pdf"}, "--circumference"},
    {"tape with both its circumference and diameter",
     {"tape", "--circumference", "1000", "--diameter", "300", "-o", "x.pdf"},
     "--circumference"},
    {"tape range of no degrees",
     {"tape", "--diameter", "300", "--from", "90", "--to", "90", "-o", "x.pdf"},
     "--to"},
    {"division not dividing the tape's range",
     {"tape", "--diameter", "300", "--to", "359", "--division", "2", "-o", "x.pdf"},
     "--division"},
    {"tape wider than the page",
     {"tape", "--diameter", "300", "--width", "190", "-o", "x.pdf"},
     "--width"},
    {"tape direction of the ring",
     {"tape", "--diameter", "300", "--direction", "cw", "-o", "x.pdf"},
     "--direction"},
    {"whole drawing not svg", {"ring", "--diameter", "300", "--whole", "x.pdf"}, "--whole"},
    {"a dot grid for the whole drawing alone",
     {"ring", "--diameter", "300", "--whole", "w.svg", "--device-dpi", "600"},
     "--device-dpi"},
    {"stroke font without the whole drawing",
     {"ring", "--diameter", "300", "--stroke-font", "f.jhf", "-o", "x.pdf"},
     "--stroke-font"},
    {"whole drawing in a missing folder",
     {"ring", "--diameter", "300", "--whole", "missing/x.svg"},
     "--whole"},
};

// A failed EXPECT lets the loop go on to the next row, but the ASSERT on the number of lines ends
// the whole test, and the rows after it are not run.
TEST(ExporterBadInput, OneLineNamingTheOptionExitCode2AndNoFile) {
  for (const BadCase& c : kBadCases) {
    // All rows share the same checks, so without the row's name a failure would not tell which
    // mistake it belongs to.
    SCOPED_TRACE(c.name);
    // Made anew for each row: a file wrongly left by one row cannot change the result of the next.
    const TScratchFolder folder;
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before the exporter starts. As a plain file, "notes" makes the path "notes/x.pdf"
    // impossible.
    std::ofstream(folder.File("notes")) << "not a folder\n";
    // The name carries an ending the exporter accepts, so the row that writes to "taken.pdf" can
    // only be refused because a folder has that name, not for its ending.
    std::filesystem::create_directory(folder.File("taken.pdf"));
    // Read after both obstacles are in place, so it holds "notes" and "taken.pdf" and any
    // difference later comes from the run. Names are compared, not contents.
    const std::vector<std::string> before = folder.Names();
    // Should a printer's row get past the command line, it finds no print server, never the
    // machine's.
    setenv("CUPS_SERVER", folder.File("no-print-server.sock").c_str(), 1);
    // CUPS looks for its client.conf in this folder. The scratch folder has none, so a server
    // named in the machine's own system-wide file is not picked up. setenv copies its text, so the
    // temporary strings passed here may end with the statement.
    setenv("CUPS_SERVERROOT", folder.Path().c_str(), 1);

    // The child takes its environment from this process, so both variables must be set before this
    // call.
    const TExporterRun run = RunExporter(c.arguments, folder.Path());
    // Cleared right after the run and ahead of the checks, since a failing ASSERT leaves the
    // function at once and would pass the variables on to later tests in this process.
    unsetenv("CUPS_SERVER");
    unsetenv("CUPS_SERVERROOT");

    // 2 stands for a command line that is refused; a run that starts and then fails to write its
    // file ends with 1, as the message tests expect.
    EXPECT_EQ(run.ExitCode, 2);
    // One row sends its output to "-", so a sheet begun in spite of the mistake would show up here
    // and not in the folder.
    EXPECT_EQ(run.Out, "");
    ASSERT_EQ(SplitLines(run.Err).size(), 1u) << run.Err;
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the line begins with the program's name and npos otherwise, even if the name comes
    // later in the line.
    EXPECT_EQ(run.Err.rfind("korvane-export: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find(c.named), std::string::npos) << run.Err;
    EXPECT_EQ(folder.Names(), before) << "something was left in the folder";
  }
}

// Both requests succeed with exit code 0 although no sheet and no -o are given, which in the table
// above are mistakes. Their text is the result asked for, so it goes to standard output and the
// error stream stays empty.
TEST(ExporterCommandLine, VersionAndHelpGoToStandardOutput) {
  const TScratchFolder folder;
  const TExporterRun version = RunExporter({"--version"}, folder.Path());
  EXPECT_EQ(version.ExitCode, 0);
  // The whole output is compared, its single newline included, so an extra word or line fails.
  // Starting from a std::string makes each + join text.
  EXPECT_EQ(version.Out, std::string("korvane-export ") + kProgramVersion + "\n");
  EXPECT_EQ(version.Err, "");

  const TExporterRun help = RunExporter({"--help"}, folder.Path());
  EXPECT_EQ(help.ExitCode, 0);
  // Only the usage line's beginning is fixed, so the help on single options can be reworded
  // without touching this test.
  EXPECT_NE(help.Out.find("Usage: korvane-export"), std::string::npos);
  EXPECT_EQ(help.Err, "");
  // Both runs used this one folder, so a single look at the end covers the two.
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
