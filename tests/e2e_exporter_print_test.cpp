// korvane-export --print through the private CUPS daemon: the same delivered pages as the
// window's print on the same queue, the jobs that copies and collation make, the queue's own
// options, the daemon's default printer, and what a stopped or missing queue leaves (nothing).

#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CupsRaster.h"
#include "ExporterRuns.h"
#include "PdfKit.h"
#include "PdfRaster.h"
#include "RealPrinting.h"

namespace {

using ExporterPrinting = RealPrinting;

// setUp: shell commands of the test's own before the run.
TExporterRun Export(const std::vector<std::string>& arguments, const std::string& setUp = "") {
  // The run gets a new folder of its own, so anything found there afterwards came from the run.
  // The check is not fatal, so the exit code and the output still reach the caller, which can
  // report them as well.
  const TScratchFolder folder;
  const TExporterRun run = RunExporterAfter(setUp, arguments, folder.Path());
  EXPECT_EQ(folder.Names(), std::vector<std::string>{}) << "--print writes no file";
  return run;
}

// Draws the document's pages in order, with page numbers counted from 1. A page that cannot be
// drawn fails the test but still takes its place in the list, so later pages keep their index and
// the caller can compare two lists page by page.
std::vector<PageRaster> Pages(const std::string& document, int dotsPerInch) {
  EXPECT_FALSE(document.empty()) << "the job delivered nothing";
  std::vector<PageRaster> pages;
  const int count = PdfPageCount(document);
  for (int page = 1; page <= count; ++page) {
    std::string error;
    pages.push_back(RasterizePdfPage(document, page, dotsPerInch, &error));
    EXPECT_FALSE(pages.back().Empty()) << error;
  }
  return pages;
}

// The pair is the one in --resolution times ten: 3607 and 3615 go with "360.7,361.5". A new case
// must keep the two in agreement, or the window and the exporter draw at different scales. Where
// no --resolution is given, the exporter's default has to match the window's pair, 6000 being
// 600.0 dots per inch.
struct SamePageCase {
  const char* name;
  const char* queue;
  TSheet sheet;
  int hor;  // the window's resolution pair, in tenths
  int ver;
  std::vector<std::string> arguments;  // the exporter's, after the sheet and --print=QUEUE
};

// Each case prints one sheet twice on one queue, first from the window and then from the exporter.
// The window's job is the measure for the exporter's, so no expected page or attribute value is
// written down here.
TEST_F(ExporterPrinting, DeliversTheWindowsPageDotForDot) {
  const SamePageCase cases[] = {
      {"600 dpi with margins, the printer's own dots by default",
       PrivateCups::k600Queue,
       TSheet::Calibration,
       6000,
       6000,
       {}},
      {
          "300 dpi, the whole page printable, a calibrated pair",
          PrivateCups::k300Queue,
          TSheet::Calibration,
          3607,
          3615,
          {"--resolution", "360.7,361.5"},
      },
      {"raw: no resolution reported, 1200 dots",
       PrivateCups::kRawQueue,
       TSheet::Calibration,
       3607,
       3615,
       {"--resolution", "360.7,361.5"}},
      {"600 dpi, the altitude strips",
       PrivateCups::k600Queue,
       TSheet::Altitude,
       6024,
       5991,
       {"--resolution", "602.4,599.1"}},
      {"600 dpi, the protractor's four pages",
       PrivateCups::k600Queue,
       TSheet::Protractor,
       6000,
       6000,
       {"--resolution", "600.0,600.0"}},
  };
  for (const SamePageCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseQueue(c.queue);
    // Read after UseQueue, so that it belongs to this case's queue. Both documents are drawn at
    // this figure further down, which makes one pixel of the raster one dot of the printer.
    const int dots = DeviceResolution();
    SetResolution(c.sheet, c.hor, c.ver);
    // Clears the jobs of the cases before, because the check below counts exactly two jobs and
    // tells them apart by position.
    ForgetEarlierJobs();
    // One copy, collated, stands against an exporter command without --copies, so the exporter's
    // own default must also come to a single job.
    Session().AnswerDialog(1, true);
    ClickPrint(c.sheet);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    // The sheet's name comes first, then the queue, then the case's own options, for example:
    // calibration --print=QUEUE --resolution 360.7,361.5.
    std::vector<std::string> arguments = {SheetName(c.sheet), std::string("--print=") + c.queue};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const TExporterRun run = Export(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<CupsJob> jobs = FinishedJobs();
    // Fatal, because both entries are read by index right after it. The order holds since the
    // window's print was started before the exporter ran.
    ASSERT_EQ(jobs.size(), 2u) << "the window's job, then the exporter's";
    const CupsJob& window = jobs[0];
    const CupsJob& exporter = jobs[1];
    for (const CupsJob& job : jobs) {
      EXPECT_EQ(job.queue, c.queue);
      EXPECT_EQ(job.state, "completed");
      EXPECT_EQ(job.title, JobTitle(c.sheet));
    }
    // These attributes are compared with the window's job and not with constants, so a change made
    // to one of the two printing paths alone shows up here.
    EXPECT_EQ(exporter.copies, window.copies);
    EXPECT_EQ(exporter.printScaling, window.printScaling);
    EXPECT_EQ(exporter.media, window.media);
    EXPECT_EQ(exporter.sides, window.sides);
    EXPECT_EQ(exporter.resolution, window.resolution);
    EXPECT_EQ(exporter.colorMode, window.colorMode);
    EXPECT_EQ(exporter.colorModel, window.colorModel);
    const std::vector<PageRaster> windowPages = Pages(Delivered(window), dots);
    const std::vector<PageRaster> exporterPages = Pages(Delivered(exporter), dots);
    // The loop below indexes both lists by the window's count, so a shorter list from the exporter
    // has to stop the test first. Two empty lists would also be equal in size, and the loop would
    // then pass without comparing a page; the next check rules that out.
    ASSERT_EQ(exporterPages.size(), windowPages.size());
    ASSERT_FALSE(windowPages.empty());
    for (std::size_t page = 0; page < windowPages.size(); ++page) {
      // The comparison is made inside EXPECT_TRUE so that a failure prints the page number and the
      // dots, not the contents of two rasters.
      EXPECT_TRUE(exporterPages[page] == windowPages[page])
          << "page " << page + 1 << " differs from the window's at " << dots << " dpi";
    }
  }
}

// The jobs times the pages in each give the sheets of paper: three copies of the four-page
// protractor are 12 pages either way, as 3 jobs of 4 when collated or 1 job of 12 when not.
struct CopiesCase {
  const char* name;
  std::vector<std::string> arguments;
  TSheet sheet;
  std::size_t jobs;
  int pagesPerJob;
};

// "--print" alone is the printing system's default: the private daemon's own, moved to another
// queue for the test, so that no other default could pass for it. The run has a home and a
// client configuration folder of its own: a default saved by other tests' lpoptions in the
// daemon's (in the home, or as root in the client's folder) would take its place.
TEST_F(ExporterPrinting, CopiesMakeTheWindowsJobsOnTheDaemonsDefaultPrinter) {
  // Fatal, because with the default left where it was the jobs would go to another queue and every
  // case would fail on the queue's name.
  ASSERT_TRUE(PrivateCups::Run(std::string("lpadmin -d ") + PrivateCups::k300Queue));
  // Declared outside the loop so that the folder outlives all the runs that use it as their home.
  const TScratchFolder home;
  // Shell text placed before the exporter's command. The path is quoted for the shell, both
  // variables are exported so that the exporter inherits them, and the && at the end keeps the
  // exporter from starting if the setting fails.
  const std::string ownHome = "HOME=" + ShellQuoted(home.Path()) +
                              " CUPS_SERVERROOT=" + ShellQuoted(home.Path()) +
                              " && export HOME CUPS_SERVERROOT && ";
  const CopiesCase cases[] = {
      {"calibration, 3 copies: 3 jobs",
       {"calibration", "--copies", "3"},
       TSheet::Calibration,
       3,
       1},
      {"altitude, 2 copies: 2 jobs", {"altitude", "--copies", "2"}, TSheet::Altitude, 2, 1},
      {"protractor, 1 copy", {"protractor"}, TSheet::Protractor, 1, 4},
      {"protractor, 3 copies collated: a job per set",
       {"protractor", "--copies", "3"},
       TSheet::Protractor,
       3,
       4},
      {"protractor, 3 copies uncollated: one job",
       {"protractor", "--copies", "3", "--no-collate"},
       TSheet::Protractor,
       1,
       12},
  };
  for (const CopiesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    std::vector<std::string> arguments = c.arguments;
    // The bare option goes last, with no "=QUEUE" and nothing after it that could be read as a
    // queue name.
    arguments.push_back("--print");
    const TExporterRun run = Export(arguments, ownHome);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), c.jobs);
    for (const CupsJob& job : jobs) {
      SCOPED_TRACE("job " + std::to_string(job.id));
      EXPECT_EQ(job.queue, PrivateCups::k300Queue);
      EXPECT_EQ(job.title, JobTitle(c.sheet));
      EXPECT_EQ(job.state, "completed");
      EXPECT_EQ(job.copies, 1) << "the program makes the copies; the printer prints each page once";
      EXPECT_EQ(job.printScaling, "none");
      // The pages are counted in the document handed to the daemon, so this shows the copies the
      // exporter laid out itself: 12 for the uncollated protractor, with the job's own copies
      // attribute still 1.
      EXPECT_EQ(PdfPageCount(PrivateCups::SentDocument(job.id)), c.pagesPerJob);
    }
  }
  // The default belongs to the daemon and outlasts this test, so it is set to the PDF queue again
  // before other tests rely on it.
  EXPECT_TRUE(PrivateCups::Run(std::string("lpadmin -d ") + PrivateCups::kPdfQueue));
}

// The ring and the tape print a job a copy, as the windows' sheets do.
TEST_F(ExporterPrinting, CopiesOfTheRingAndTheTapeAreAJobEach) {
  // The number of copies must stay the fifth argument in each case, because the expected number of
  // jobs is read from that position and has no field of its own.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* title;
  } cases[] = {
      {"a ring, 2 copies", {"ring", "--diameter", "300", "--copies", "2"}, "Azimuth ring"},
      {"a tape, 3 copies", {"tape", "--circumference", "1000", "--copies", "3"}, "Degree tape"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back(std::string("--print=") + PrivateCups::k300Queue);
    const TExporterRun run = Export(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<CupsJob> jobs = FinishedJobs();
    // Index 4 is the value after --copies: "2" for the ring and "3" for the tape, so 2 and 3 jobs
    // are expected.
    ASSERT_EQ(jobs.size(), std::stoul(c.arguments[4]));
    // How many pages a ring or a tape takes is not fixed here. The first job sets the figure and
    // the others must equal it; requiring at least one page keeps a row of empty documents from
    // passing as equal.
    const int pages = PdfPageCount(PrivateCups::SentDocument(jobs[0].id));
    EXPECT_GE(pages, 1);
    for (const CupsJob& job : jobs) {
      SCOPED_TRACE("job " + std::to_string(job.id));
      EXPECT_EQ(job.title, c.title);
      EXPECT_EQ(job.state, "completed");
      EXPECT_EQ(job.copies, 1);
      EXPECT_EQ(PdfPageCount(PrivateCups::SentDocument(job.id)), pages) << "a whole sheet a job";
    }
  }
}

// The queue's own options reach the job as lp -o passes them, and the page is drawn in the dots
// of the resolution chosen, from that resolution's printable corner, on the paper chosen.
TEST_F(ExporterPrinting, PrintOptionsAndPaperChooseTheJobsDots) {
  // Gives --print-option in both spellings, with the value as the next argument and after an
  // equals sign. In the second, only the first "=" ends the option's name, so
  // sides=two-sided-long-edge has to arrive whole.
  const TExporterRun run = Export({"calibration", "--print=korvane-multi", "--print-option",
                                   "Resolution=300dpi", "--print-option=sides=two-sided-long-edge",
                                   "--paper", "letter", "--resolution", "300.0,300.0"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<CupsJob> jobs = FinishedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, "completed");
  EXPECT_EQ(jobs[0].resolution, "300dpi");
  EXPECT_EQ(jobs[0].sides, "two-sided-long-edge");
  // Leaves out the first letter so that both "Letter" and a lower-case "na_letter" form are
  // accepted.
  EXPECT_NE(jobs[0].media.find("etter"), std::string::npos) << jobs[0].media;
  const std::string pdf = Delivered(jobs[0]);
  const TPdfPageSize paper = PdfPageSize(pdf, 1);
  // Letter paper is 8.5 by 11 inches, and at 72 points to the inch that is 612 by 792.
  EXPECT_NEAR(paper.Width, 612, 0.5);
  EXPECT_NEAR(paper.Height, 792, 0.5);
  // The printable corner is 0.5 in from the left and top, 150 dots at 300 dpi; 100 mm is 1181.
  const CalibrationSquare square = SquareOn(pdf, 1, 300);
  // The square begins 200 dots in from the printable corner, so its edge is expected at dot 350 of
  // the paper. The tolerance of one dot allows for rounding when the page is drawn; 100 mm at 300
  // dpi is really 1181.1 dots.
  EXPECT_NEAR(square.left, 150 + 200, 1);
  EXPECT_NEAR(square.top, 150 + 200, 1);
  EXPECT_NEAR(square.width, 1181, 1);
  EXPECT_NEAR(square.height, 1181, 1);
}

// What the command leaves open is the queue's own, as saved on it: its paper, which the page is
// laid out on, and its sides. What the command gives holds over them.
TEST_F(ExporterPrinting, TheQueuesOwnPaperAndSidesHoldWhereTheCommandGivesNone) {
  const std::string queue = PrivateCups::kMultiQueue;
  // Saves Letter and long-edge duplex on the queue itself; DuplexNoTumble is the driver's name for
  // what the job reports as two-sided-long-edge. Both differ from the second case's A4 and
  // one-sided, so each case can tell whose setting won.
  ASSERT_TRUE(
      PrivateCups::Run("lpadmin -p " + queue + " -o PageSize=Letter -o Duplex=DuplexNoTumble"));
  // A4 is 210 by 297 mm, or about 595.28 by 841.89 points, so the whole numbers used here stay
  // within the half point allowed below.
  const struct {
    const char* name;
    std::vector<std::string> given;
    const char* sides;
    double width;  // points
    double height;
  } cases[] = {
      {"nothing given", {}, "two-sided-long-edge", 612, 792},
      {"paper and sides given",
       {"--paper", "a4", "--print-option", "sides=one-sided"},
       "one-sided",
       595,
       842},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    std::vector<std::string> arguments = {"calibration", "--print=" + queue};
    // With nothing given this adds no argument, and the command names only the sheet and the
    // queue.
    arguments.insert(arguments.end(), c.given.begin(), c.given.end());
    const TExporterRun run = Export(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].sides, c.sides);
    const TPdfPageSize paper = PdfPageSize(Delivered(jobs[0]), 1);
    EXPECT_NEAR(paper.Width, c.width, 0.5);
    EXPECT_NEAR(paper.Height, c.height, 0.5);
  }
  // The saved options stay on the queue after the test, so A4 and one-sided are set again for
  // whatever prints on it next.
  EXPECT_TRUE(PrivateCups::Run("lpadmin -p " + queue + " -o PageSize=A4 -o Duplex=None"));
}

// The print quality chosen on the command line decides the dots, as the Properties' does; the
// job is black ink unless a colour is picked.
TEST_F(ExporterPrinting, PrintQualityAndColourChooseTheJob) {
  // The widths show which resolution was used: 100 mm is 1181 dots at 300 dpi, 2362 at 600 and
  // 4724 at 1200. A wrong choice of quality therefore misses by a factor of two or more, not by a
  // rounding error.
  const struct {
    const char* name;
    const char* queue;
    std::vector<std::string> options;
    const char* colorMode;
    int width;  // of 100 mm, in the job's dots
  } cases[] = {
      {"IPP's draft", PrivateCups::kQualityQueue, {"print-quality=3"}, "monochrome", 1181},
      {"the description's High",
       PrivateCups::kQualityQueue,
       {"cupsPrintQuality=High"},
       "monochrome",
       4724},
      {"the queue's default Draft", PrivateCups::kDraftQualityQueue, {}, "monochrome", 1181},
      {"colour on a colour printer without colour models",
       PrivateCups::kGenericPwgQueue,
       {"print-color-mode=color"},
       "color",
       2362},
      {"a colour model picked", PrivateCups::kRaster600Queue, {"ColorModel=RGB"}, "color", 2362},
      {"generic PWG raster", PrivateCups::kGenericPwgQueue, {}, "monochrome", 2362},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    // Some queues appear in more than one case and write to the same path. Without the removal, a
    // run that delivered nothing could be measured by the raster of an earlier case. Removing a
    // file that does not exist is not an error.
    std::filesystem::remove(PrivateCups::RasterFile(c.queue));
    std::vector<std::string> arguments = {"calibration", std::string("--print=") + c.queue};
    for (const std::string& option : c.options) {
      arguments.insert(arguments.end(), {"--print-option", option});
    }
    const TExporterRun run = Export(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, "completed");
    EXPECT_EQ(jobs[0].colorMode, c.colorMode);
    std::string error;
    const std::vector<CupsRasterPage> raster =
        ReadCupsRaster(PrivateCups::RasterFile(c.queue), &error);
    ASSERT_EQ(raster.size(), 1u) << error;
    // -1 means that no ink has been found yet. A blank page leaves both at -1 and gives a width of
    // 1, which matches no case.
    int left = -1;
    int right = -1;
    // Walks the columns from left to right and leaves a column at its first inked dot. The first
    // such column sets the left edge and the last one the right edge, so this measures all the ink
    // on the page: the square must be the widest thing on it.
    for (int x = 0; x < raster[0].width; ++x) {
      for (int y = 0; y < raster[0].height; ++y) {
        if (raster[0].Ink(x, y)) {
          left = left < 0 ? x : left;
          right = x;
          break;
        }
      }
    }
    // Both edge columns belong to the square, hence the 1 added: ink from column 350 to column
    // 1530 is 1181 dots wide.
    EXPECT_EQ(right - left + 1, c.width) << "the square's width";
  }
}

// Each queue gets the pages in the form nearest its printer: its driver's CUPS raster, a
// driverless printer's PWG raster, an AirPrint printer's Apple raster, and the picture PDF for
// colour or where none is taken.
TEST_F(ExporterPrinting, EachQueueGetsThePagesAsItsPrinterTakesThem) {
  // Some queues are listed twice, with and without a request for colour, because the same printer
  // gets another format once colour is asked for.
  const struct {
    const char* name;
    const char* queue;
    std::vector<std::string> options;
    const char* format;
  } cases[] = {
      {"a driver of CUPS raster", PrivateCups::kRaster300Queue, {}, "application/vnd.cups-raster"},
      {"its own black", PrivateCups::kRasterMonoQueue, {}, "application/vnd.cups-raster"},
      {"1200 by 600", PrivateCups::kRaster1200x600Queue, {}, "application/vnd.cups-raster"},
      {"generic PWG raster", PrivateCups::kGenericPwgQueue, {}, "application/vnd.cups-raster"},
      {"a colour model picked",
       PrivateCups::kRaster600Queue,
       {"ColorModel=RGB"},
       "application/pdf"},
      {"colour asked",
       PrivateCups::kGenericPwgQueue,
       {"print-color-mode=color"},
       "application/pdf"},
      {"generic PostScript", PrivateCups::kGenericPostScriptQueue, {}, "application/pdf"},
      {"driverless", PrivateCups::kEverywhereQueue, {}, "image/pwg-raster"},
      {"AirPrint", PrivateCups::kAirPrintQueue, {}, "image/urf"},
      {"AirPrint, colour asked",
       PrivateCups::kAirPrintQueue,
       {"print-color-mode=color"},
       "application/pdf"},
  };
  // Asked once before the loop. An empty text means that the queue can be used; otherwise it holds
  // the reason, which is printed when the case is passed over.
  const std::string noDriverless = PrivateCups::EverywhereUnavailable();
  const std::string noAirPrint = PrivateCups::AirPrintUnavailable();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The names are plain character pointers, so one side is made a string to compare the text and
    // not the addresses.
    const std::string unavailable =
        c.queue == std::string(PrivateCups::kEverywhereQueue)
            ? noDriverless
            : (c.queue == std::string(PrivateCups::kAirPrintQueue) ? noAirPrint : "");
    if (!unavailable.empty()) {
      std::printf("not tried: %s\n", unavailable.c_str());  // this CUPS cannot add one
      continue;
    }
    ForgetEarlierJobs();
    // The protractor has four pages, so the check for a single job also shows that the pages
    // travel together in whatever format is chosen.
    std::vector<std::string> arguments = {"protractor", std::string("--print=") + c.queue};
    for (const std::string& option : c.options) {
      arguments.insert(arguments.end(), {"--print-option", option});
    }
    const TExporterRun run = Export(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, "completed");
    EXPECT_EQ(jobs[0].format, c.format);
  }
}

// breakIt and mendIt return whether their commands succeeded. A case that needs no change to the
// printing system uses a function that just returns true.
struct RefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  std::function<bool()> breakIt;
  std::function<bool()> mendIt;
  int exitCode;
  std::string says;  // in the one line
};

TEST_F(ExporterPrinting, StoppedOrMissingQueueIsOneLineAndNoJob) {
  // The functions in the table hold this string by reference, so it has to live as long as the
  // table does.
  const std::string raw = PrivateCups::kRawQueue;
  const auto nothing = [] { return true; };
  // Exit code 2 is for options that the command line refuses because the exporter has its own
  // switch for them; 1 is for what the printer or the printing system cannot do. The large
  // resolution is 4294967296 + 600, so a reader that kept just 32 bits would take it for a valid
  // 600 dpi.
  const RefusedCase cases[] = {
      {"stopped queue",
       {"altitude", "--copies", "2", "--print=" + raw},
       [&] { return PrivateCups::Run("cupsdisable " + raw); },
       [&] { return PrivateCups::Run("cupsenable " + raw); },
       1,
       "\"" + raw + "\""},
      {"queue that rejects jobs",
       {"protractor", "--print=" + raw},
       [&] { return PrivateCups::Run("cupsreject " + raw); },
       [&] { return PrivateCups::Run("cupsaccept " + raw); },
       1,
       "\"" + raw + "\""},
      {"missing queue",
       {"calibration", "--print=korvane-none"},
       nothing,
       nothing,
       1,
       "\"korvane-none\": the printing system has no such printer"},
      {"a queue name with a newline, quoted as file names are",
       {"calibration", "--print=korvane\nnone"},
       nothing,
       nothing,
       1,
       "\"korvane\\nnone\": the printing system has no such printer"},
      {"daemon not running",
       {"calibration", "--print=" + raw},
       PrivateCups::Halt,
       PrivateCups::Restart,
       1,
       "\"" + raw + "\""},
      {"the default printer, daemon not running",
       {"calibration", "--print"},
       PrivateCups::Halt,
       PrivateCups::Restart,
       1,
       "Cannot print on the default printer: the printing system (CUPS) is not running"},
      {"an option the program sets itself",
       {"calibration", "--print=" + raw, "--print-option", "copies=2"},
       nothing,
       nothing,
       2,
       "--copies"},
      {"the paper as an option",
       {"calibration", "--print", "--print-option", "media=Letter"},
       nothing,
       nothing,
       2,
       "--paper"},
      {"a resolution past 32 bits, 600 dpi when wrapped",
       {"calibration", "--print=korvane-multi", "--print-option", "Resolution=4294967896dpi"},
       nothing,
       nothing,
       1,
       "\"korvane-multi\": it has no resolution \"4294967896dpi\""},
      {"the largest int as a resolution, on a queue with no description",
       {"calibration", "--print=" + raw, "--print-option", "Resolution=2147483647dpi"},
       nothing,
       nothing,
       1,
       "it has no resolution \"2147483647dpi\""},
      {"a resolution the description does not have",
       {"calibration", "--print=korvane-multi", "--print-option", "printer-resolution=2400dpi"},
       nothing,
       nothing,
       1,
       "it has no resolution \"2400dpi\""},
      {"two-sided on a printer whose description prints one side only",
       {"calibration", std::string("--print=") + PrivateCups::kRaster600Queue, "--print-option",
        "sides=two-sided-long-edge"},
       nothing,
       nothing,
       1,
       "it does not print \"two-sided-long-edge\""},
      {"a print quality the description does not have",
       {"calibration", "--print=korvane-quality", "--print-option", "cupsPrintQuality=Photo"},
       nothing,
       nothing,
       1,
       "it has no print quality \"Photo\""},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    ASSERT_TRUE(c.breakIt());
    const TExporterRun run = Export(c.arguments);
    // Mended straight after the run and before the checks, so that the daemon is up again to
    // answer the question about jobs below.
    ASSERT_TRUE(c.mendIt());
    EXPECT_EQ(run.ExitCode, c.exitCode) << run.Err;
    EXPECT_EQ(run.Out, "");
    // Searching backwards from position 0 can match only at the very start, so this requires the
    // message to begin with the program's name.
    EXPECT_EQ(run.Err.rfind("korvane-export: ", 0), 0u) << run.Err;
    // The first newline must also be the last character. Empty output would pass this comparison,
    // since npos equals 0 - 1 in the unsigned type, but the check of the beginning has already
    // failed it.
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
    EXPECT_NE(run.Err.find(c.says), std::string::npos) << run.Err;
    EXPECT_EQ(Jobs().size(), 0u) << "no job, not even a cancelled one";
  }
  // Mended, the queue prints again.
  ForgetEarlierJobs();
  // Uses the raw queue because the cases above stopped it, made it reject jobs and halted its
  // daemon. A job that completes shows that none of those states was left behind.
  EXPECT_EQ(Export({"calibration", "--print=" + raw}).ExitCode, 0);
  const std::vector<CupsJob> after = FinishedJobs();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].state, "completed");
}

}  // namespace
