/*
 * Compares the exporter's text trace with a recording of what the program's own windows print. For
 * each case the test sets the window's controls, confirms the print dialog and clicks the print
 * button inside the test process, then runs the exporter as a separate program with the matching
 * options and compares the two line by line. The table therefore states each print twice, once as
 * window positions and once as command-line arguments. A last test checks that a text file
 * receives the same trace as standard output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "ExporterRuns.h"
#include "PageAssertions.h"
#include "TestSession.h"

namespace {

enum Sheet { kCalibration, kAltitude, kProtractor };

// What a person sets in the window and answers in the print dialog.
struct WindowSettings {
  // These defaults have to agree with the exporter's own, because the cases "at the start values"
  // pass no options at all. A position of 3607 is 360.7 dots per inch, and a width of 100 is 10.0
  // mm.
  int horizontal = 3607;  // tenths of a dot per inch
  int vertical = 3615;
  int width = 100;  // tenths of a millimetre
  int length = 1710;
  int thickness = 3;  // the checked radio button: 1 all thin, 2 all thick, 3 graded
  bool numbers = true;
  int copies = 1;
  bool collate = true;
};

// The window's own print command, clicked with the dialog confirmed, onto a recording.
std::vector<std::string> WindowsOwnPrint(Sheet sheet, const WindowSettings& s) {
  TestSession session;
  // The answer has to be in place before the click, since the print command asks for it while the
  // click is still running.
  session.AnswerDialog(s.copies, s.collate);
  switch (sheet) {
    case kCalibration:
      frmCalibrate->hsbDotsPerInchHor->SetPosition(s.horizontal);
      frmCalibrate->vsbDotsPerInchVer->SetPosition(s.vertical);
      frmCalibrate->btnTestPrint->Click();
      break;
    case kAltitude: {
      frmAltitude->hsbDotsPerInchHor->SetPosition(s.horizontal);
      frmAltitude->vsbDotsPerInchVer->SetPosition(s.vertical);
      // The strip's size is set before the choice of lines, because that choice can depend on it:
      // one case below is named for the shortest strip that offers thick lines.
      frmAltitude->hsbWidth->SetPosition(s.width);
      frmAltitude->vsbLength->SetPosition(s.length);
      TRadioButton* const lines[] = {frmAltitude->RadioButton1, frmAltitude->RadioButton2,
                                     frmAltitude->RadioButton3};
      // The thickness is used as an index, so it must be 1, 2 or 3.
      lines[s.thickness - 1]->SetChecked(true);
      (s.numbers ? frmAltitude->RadioButton4 : frmAltitude->RadioButton5)->SetChecked(true);
      frmAltitude->btnPrint->Click();
      break;
    }
    // This window has no strip size or numbers to set, so those settings are ignored for the
    // protractor.
    case kProtractor: {
      frmAzimuth->hsbDotsPerInchHor->SetPosition(s.horizontal);
      frmAzimuth->vsbDotsPerInchVer->SetPosition(s.vertical);
      TRadioButton* const lines[] = {frmAzimuth->RadioButton1, frmAzimuth->RadioButton2,
                                     frmAzimuth->RadioButton3};
      lines[s.thickness - 1]->SetChecked(true);
      frmAzimuth->btnPrint->Click();
      break;
    }
  }
  // An error shown by the window would leave a recording that is no fit model for the exporter.
  // The lines are returned by value and so outlive the session.
  EXPECT_EQ(session.Errors(), std::vector<std::string>{});
  return session.Recording().Lines();
}

// The arguments and the window settings must describe the same print in their two notations. The
// number of jobs is stated separately, so that an error shared by both sides does not go
// unnoticed.
struct TraceCase {
  const char* name;
  Sheet sheet;
  std::vector<std::string> arguments;
  WindowSettings window;
  std::size_t jobs;
};

// Starts from the defaults, so a case names just what it changes. The parameter is a plain
// function pointer, which a lambda without captures converts to.
WindowSettings Settings(void (*change)(WindowSettings&)) {
  WindowSettings settings;
  change(settings);
  return settings;
}

// Window positions are tenths of the option values: "1201.5" is 12015 and "12.5" mm is 125. The
// job counts follow how copies are made: three uncollated calibration copies are three jobs, while
// two protractor copies are one job when uncollated and two when collated.
const TraceCase kTraceCases[] = {
    {"calibration at the start values", kCalibration, {"calibration"}, {}, 1},
    {"calibration at 600 by 600",
     kCalibration,
     {"calibration", "--resolution", "600.0,600.0"},
     Settings([](WindowSettings& s) {
       s.horizontal = 6000;
       s.vertical = 6000;
     }),
     1},
    {"calibration at the extremes, three copies are three jobs even uncollated",
     kCalibration,
     {"calibration", "--resolution", "200.0,3200.0", "--copies", "3"},
     Settings([](WindowSettings& s) {
       s.horizontal = 2000;
       s.vertical = 32000;
       s.copies = 3;
       s.collate = false;
     }),
     3},
    {"altitude at the start values", kAltitude, {"altitude"}, {}, 1},
    {"altitude graded with numbers, 12.5 by 200.0 mm at 600 by 600",
     kAltitude,
     {"altitude", "--resolution", "600.0,600.0", "--width", "12.5", "--length", "200.0", "--lines",
      "graded", "--numbers", "yes"},
     Settings([](WindowSettings& s) {
       s.horizontal = 6000;
       s.vertical = 6000;
       s.width = 125;
       s.length = 2000;
     }),
     1},
    {"altitude all thin without numbers, smallest strip, unequal resolutions",
     kAltitude,
     {"altitude", "--resolution", "1200.0,1201.5", "--width", "7.0", "--length", "70.0", "--lines",
      "thin", "--numbers", "no"},
     Settings([](WindowSettings& s) {
       s.horizontal = 12000;
       s.vertical = 12015;
       s.width = 70;
       s.length = 700;
       s.thickness = 1;
       s.numbers = false;
     }),
     1},
    {"altitude all thick on the shortest strip that offers it, two copies",
     kAltitude,
     {"altitude", "--width", "40.0", "--length", "120.0", "--lines", "thick", "--copies", "2"},
     Settings([](WindowSettings& s) {
       s.width = 400;
       s.length = 1200;
       s.thickness = 2;
       s.copies = 2;
     }),
     2},
    {"protractor at the start values", kProtractor, {"protractor"}, {}, 1},
    {"protractor all thin, two copies uncollated: one job, every sheet twice",
     kProtractor,
     {"protractor", "--resolution", "600.0,600.0", "--lines", "thin", "--copies", "2",
      "--no-collate"},
     Settings([](WindowSettings& s) {
       s.horizontal = 6000;
       s.vertical = 6000;
       s.thickness = 1;
       s.copies = 2;
       s.collate = false;
     }),
     1},
    {"protractor all thick, two copies collated: two jobs",
     kProtractor,
     {"protractor", "--resolution", "1440.0,720.0", "--lines", "thick", "--copies", "2"},
     Settings([](WindowSettings& s) {
       s.horizontal = 14400;
       s.vertical = 7200;
       s.thickness = 2;
       s.copies = 2;
     }),
     2},
};

TEST(ExporterTrace, IsTheWindowsOwnPrintLineForLine) {
  for (const TraceCase& c : kTraceCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> expected = WindowsOwnPrint(c.sheet, c.window);
    // This counts the jobs in the window's recording, before the exporter runs, so two equally
    // empty traces cannot pass as equal.
    ASSERT_EQ(LinesStartingWith(expected, "job ").size(), c.jobs);

    const TScratchFolder folder;
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"-o", "-"});
    const TExporterRun run = RunExporter(arguments, folder.Path());

    // The exit code is an expectation and not an assertion, so a failing run still shows how its
    // lines differ. The empty folder checked at the end means that a trace to standard output
    // leaves no file behind.
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(SameLines(SplitLines(run.Out), expected));
    EXPECT_TRUE(folder.Names().empty());
  }
}

TEST(ExporterTrace, TextFileHoldsWhatStandardOutputShows) {
  const TScratchFolder folder;
  const TExporterRun shown =
      RunExporter({"protractor", "--lines", "thin", "-o", "-"}, folder.Path());
  const TExporterRun written =
      RunExporter({"protractor", "--lines", "thin", "-o", "sheets.txt"}, folder.Path());
  ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
  ASSERT_EQ(written.ExitCode, 0) << written.Err;
  EXPECT_EQ(written.Out, "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"sheets.txt"});
  std::ostringstream file;
  // The unnamed stream lives until the end of the statement, so its buffer is still open while it
  // is copied.
  file << std::ifstream(folder.File("sheets.txt")).rdbuf();
  EXPECT_EQ(file.str(), shown.Out);
  EXPECT_EQ(SplitLines(shown.Out).front(), "job \"Template for Azimuth Circle\"");
}

}  // namespace
