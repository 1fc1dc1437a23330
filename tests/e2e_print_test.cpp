// The real printing path, from the print button to the private CUPS daemon: jobs, pages, the
// attributes each job asks for, and what becomes of a print when the printing system fails.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "CupsHandOver.h"
#include "PdfKit.h"
#include "PdfRaster.h"
#include "PrinterError.h"
#include "RealPrinting.h"

namespace {

using PrivateCups::kPdfQueue;
using PrivateCups::kRawQueue;

// jobs is the number of jobs the daemon should hold after one print, and pagesPerJob the length of
// each one's document, with the copies made by the program included.
struct CopiesCase {
  const char* name;
  TSheet tool;
  int copies;
  bool collate;
  std::size_t jobs;
  int pagesPerJob;
};

TEST_F(RealPrinting, JobsAndPagesFollowCopiesAndCollation) {
  // Collation matters only for the sheet with several pages. Three copies of a one-page sheet are
  // 3 jobs either way, while the four-page protractor makes 3 jobs of 4 pages collated and 1 job
  // of 4 * 3 = 12 pages uncollated.
  const CopiesCase cases[] = {
      {"calibration, 1 copy collated", TSheet::Calibration, 1, true, 1, 1},
      {"calibration, 1 copy uncollated", TSheet::Calibration, 1, false, 1, 1},
      {"calibration, 3 copies collated", TSheet::Calibration, 3, true, 3, 1},
      {"calibration, 3 copies uncollated", TSheet::Calibration, 3, false, 3, 1},
      {"altitude, 1 copy collated", TSheet::Altitude, 1, true, 1, 1},
      {"altitude, 1 copy uncollated", TSheet::Altitude, 1, false, 1, 1},
      {"altitude, 3 copies collated", TSheet::Altitude, 3, true, 3, 1},
      {"altitude, 3 copies uncollated", TSheet::Altitude, 3, false, 3, 1},
      {"protractor, 1 copy collated", TSheet::Protractor, 1, true, 1, 4},
      {"protractor, 1 copy uncollated", TSheet::Protractor, 1, false, 1, 4},
      {"protractor, 3 copies collated: a job per set", TSheet::Protractor, 3, true, 3, 4},
      {"protractor, 3 copies uncollated: one job", TSheet::Protractor, 3, false, 1, 12},
  };
  for (const CopiesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    // The answer is set before the click, because the print dialog runs during the click and takes
    // it from the session.
    Session().AnswerDialog(c.copies, c.collate);
    ClickPrint(c.tool);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), c.jobs);
    for (const CupsJob& job : jobs) {
      SCOPED_TRACE("job " + std::to_string(job.id));
      EXPECT_EQ(job.title, JobTitle(c.tool));
      EXPECT_EQ(job.queue, kPdfQueue);
      EXPECT_EQ(job.state, "completed");
      EXPECT_EQ(job.copies, 1) << "the program makes the copies; the printer prints each page once";
      EXPECT_EQ(job.printScaling, "none");
      EXPECT_EQ(PdfPageCount(PrivateCups::SentDocument(job.id)), c.pagesPerJob);
      // Counted a second time in what came out of the queue. Pages repeated or dropped on the way
      // to the printer would show here and not in the document sent.
      EXPECT_EQ(PdfPageCount(PrivateCups::DeliveredPdf(job.id)), c.pagesPerJob);
    }
  }
}

TEST_F(RealPrinting, CancelledDialogMakesNoJob) {
  Session().CancelDialog();
  for (const TSheet tool : kAllSheets) {
    SCOPED_TRACE(SheetName(tool));
    ClickPrint(tool);
  }
  // One dialog for each of the three sheets. Without this count, buttons that did nothing at all
  // would also leave no job and no error, and the test would pass.
  EXPECT_EQ(Session().DialogRuns(), 3);
  EXPECT_EQ(Jobs().size(), 0u);
  EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
}

// Draws the first pages of the document sent, as many as the caller names. 30 dots per inch is
// coarse but enough to tell the sheets apart. A missing page fails the check yet still fills its
// place, so the caller can index up to its own count.
std::vector<PageRaster> SentPages(const CupsJob& job, int pages) {
  std::vector<PageRaster> rasters;
  const std::string document = PrivateCups::SentDocument(job.id);
  for (int page = 1; page <= pages; ++page) {
    std::string error;
    rasters.push_back(RasterizePdfPage(document, page, 30, &error));
    EXPECT_FALSE(rasters.back().Empty()) << error;
  }
  return rasters;
}

// The first print, one collated copy, supplies the four sheets in order; the second is judged
// against them.
TEST_F(RealPrinting, UncollatedProtractorRepeatsEachSheetBeforeTheNext) {
  Session().AnswerDialog(1, true);
  ClickPrint(TSheet::Protractor);
  Session().AnswerDialog(3, false);
  ClickPrint(TSheet::Protractor);
  const std::vector<CupsJob> jobs = FinishedJobs();
  ASSERT_EQ(jobs.size(), 2u);
  const std::vector<PageRaster> set = SentPages(jobs[0], 4);
  const std::vector<PageRaster> repeated = SentPages(jobs[1], 12);
  for (int sheet = 0; sheet < 4; ++sheet) {
    // The four sheets must differ from one another, or the comparison below would pass in whatever
    // order they came.
    for (int other = sheet + 1; other < 4; ++other) {
      EXPECT_FALSE(set[sheet] == set[other]) << "sheets " << sheet + 1 << " and " << other + 1;
    }
    for (int copy = 0; copy < 3; ++copy) {
      // Sheet 2 has index 1 and so fills pages 4, 5 and 6. In collated order page 2 would already
      // be sheet 2, and the check would fail there.
      EXPECT_TRUE(repeated[sheet * 3 + copy] == set[sheet])
          << "page " << sheet * 3 + copy + 1 << " of the uncollated job is not sheet " << sheet + 1;
    }
  }
}

std::string Lower(std::string text) {
  // The character is taken as unsigned because tolower is undefined for negative values, which
  // bytes outside ASCII can be in a plain char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Only the message is turned to lower case, so the words passed in must already be lower case to
// match.
bool SaysAnyOf(const std::string& message, const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return Lower(message).find(word) != std::string::npos;
  });
}

// One sentence in plain words: no bare system error text, one full stop at its end.
bool PlainWords(const std::string& message) {
  const char* const kSystemTexts[] = {"no such file or directory", "bad file descriptor",
                                      "connection refused", "success"};
  for (const char* text : kSystemTexts) {
    if (Lower(message).find(text) != std::string::npos) {
      return false;
    }
  }
  // Emptiness is tested first, since back() must not be called on an empty string. A stop followed
  // by a space means a second sentence, so "Printer stopped. Try again." is refused, while a dot
  // inside a name is allowed.
  return !message.empty() && message.back() == '.' && message.find("..") == std::string::npos &&
         message.find(". ") == std::string::npos;
}

// With noJob false, a job may have been created as long as it ended cancelled or aborted; with it
// true, the fault must be noticed before a job exists.
struct FaultCase {
  const char* name;
  const char* queue;
  std::function<bool()> breakIt;
  std::function<bool()> mendIt;
  std::vector<std::string> whatWentWrong;  // any of these words, in lower case
  bool noJob = false;                      // the printing system is not even handed a job
};

TEST_F(RealPrinting, PrintingSystemFaultEndsInOneMessageAndNoJob) {
  const std::string raw = kRawQueue;
  const FaultCase cases[] = {
      {"queue that rejects jobs",
       kRawQueue,
       [&] { return PrivateCups::Run("cupsreject " + raw); },
       [&] { return PrivateCups::Run("cupsaccept " + raw); },
       {"not accepting", "reject"}},
      {"disabled queue",
       kRawQueue,
       [&] { return PrivateCups::Run("cupsdisable " + raw); },
       [&] { return PrivateCups::Run("cupsenable " + raw); },
       {"stopped", "disabled", "paused"}},
      {"queue stopped with its own reason",
       kRawQueue,
       [&] { return PrivateCups::Run("cupsdisable -r 'Paper jam' " + raw); },
       [&] { return PrivateCups::Run("cupsenable " + raw); },
       {"paper jam"},
       true},
      {"daemon not running",
       kPdfQueue,
       PrivateCups::Halt,
       PrivateCups::Restart,
       {"not running", "connect", "unavailable", "reach"}},
  };
  for (const FaultCase& c : cases) {
    // Each fault is tried with a sheet of one page and with one of four.
    for (TSheet tool : {TSheet::Calibration, TSheet::Protractor}) {
      SCOPED_TRACE(std::string(c.name) + ", " + SheetName(tool));
      UseQueue(c.queue);
      ForgetEarlierJobs();
      std::vector<std::string> messages;
      Application->SetErrorSink([&](const std::string& message) { messages.push_back(message); });
      ASSERT_TRUE(c.breakIt());
      // Two copies: the first failure ends the print, with one message for it.
      Session().AnswerDialog(2, true);
      ClickPrint(tool);
      // Read before the mending: a job left waiting would start to print once the queue was
      // enabled, and would then no longer be seen as left over.
      const std::vector<CupsJob> left = Jobs();
      ASSERT_TRUE(c.mendIt());
      EXPECT_EQ(messages.size(), 1u);
      for (const std::string& message : messages) {
        EXPECT_NE(message.find(c.queue), std::string::npos)
            << "the message does not name the printer: " << message;
        EXPECT_TRUE(SaysAnyOf(message, c.whatWentWrong))
            << "the message does not say what went wrong: " << message;
        EXPECT_TRUE(PlainWords(message)) << message;
      }
      if (c.noJob) {
        EXPECT_EQ(left.size(), 0u) << "the stopped queue was handed a job";
      }
      for (const CupsJob& job : left) {
        EXPECT_TRUE(job.state == "canceled" || job.state == "aborted")
            << "job " << job.id << " was left " << job.state;
      }
      // Mended, the same program prints again, and only the new job comes out.
      ForgetEarlierJobs();
      // The second print is judged by whether the count grows, so a wrong number of messages from
      // the first is not reported twice. The text after the check is read only on failure, when
      // the list has at least one message.
      const std::size_t messagesBefore = messages.size();
      Session().AnswerDialog(1, true);
      ClickPrint(tool);
      const std::vector<CupsJob> after = FinishedJobs();
      ASSERT_EQ(after.size(), 1u);
      EXPECT_EQ(after[0].title, JobTitle(tool));
      EXPECT_EQ(after[0].state, "completed");
      EXPECT_EQ(messages.size(), messagesBefore) << messages.back();
    }
  }
}

// A queue deleted while a job is drawn: the hand-over says the printer is gone, and leaves no
// job behind.
TEST_F(RealPrinting, AQueueDeletedBeforeTheHandOverIsSaidToBeGone) {
  // Calls the hand-over directly, because the queue has to vanish after it was chosen and before
  // the job is sent. It is really added and then deleted, so the daemon has known the name.
  const std::string doomed = "korvane-doomed";
  ASSERT_TRUE(PrivateCups::Run("lpadmin -p " + doomed + " -E -v file:///dev/null -m raw"));
  ASSERT_TRUE(PrivateCups::Run("lpadmin -x " + doomed));
  ForgetEarlierJobs();
  // The process number keeps test programs that run at the same time out of each other's folder.
  const std::string folder = ::testing::TempDir() + "korvane-doomed-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  TCupsRequest request;
  request.Queue = doomed;
  request.File = folder + "/job.pdf";
  request.Title = "Calibration test";
  // The stream is a temporary, so the text is written out and the file closed at the end of this
  // statement, before the hand-over needs it.
  std::ofstream(request.File) << "%PDF-1.4\n%%EOF\n";
  std::string message;
  // If nothing is thrown, the message stays empty and the searches below fail. An exception of
  // another type is not caught here and fails the test by itself.
  try {
    SendToCups(request);
  } catch (const EPrinterError& error) {
    message = error.what();
  }
  std::filesystem::remove_all(folder);
  EXPECT_NE(message.find("\"" + doomed + "\""), std::string::npos) << message;
  EXPECT_NE(message.find("the printing system has no such printer"), std::string::npos) << message;
  // The daemon is up and only the queue is gone, so the message must not blame the printing system
  // as a whole.
  EXPECT_EQ(message.find("not running"), std::string::npos) << message;
  EXPECT_EQ(Jobs().size(), 0u);
}

}  // namespace
