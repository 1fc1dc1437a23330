// Handing a run's jobs over to a printer: a job that fails after others went out says how many
// were handed over, so that the user knows which copies are printing already.

#include <gtest/gtest.h>

#include <string>

#include "ExportOptions.h"
#include "ExportRun.h"
#include "PrinterError.h"
#include "QueuePrint.h"
#include "RecordedJobs.h"
#include "RecordingSurface.h"

namespace {

// Takes jobs as text until the failing-th (from 1), which it refuses as a printer would.
class TFailingPrinter : public TRecordingTarget {
 public:
  explicit TFailingPrinter(int failing) : failing_(failing) {}
  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    if (++started_ == failing_) {
      throw EPrinterError("The printer \"Office\" did not take the print job.");
    }
    return TRecordingTarget::StartJob(title);
  }
  int Ended() const {
    int ended = 0;
    for (const std::string& line : Lines()) {
      ended += line == "end" ? 1 : 0;
    }
    return ended;
  }

 private:
  int failing_;
  int started_ = 0;
};

TRecordedJobs CalibrationCopies(int copies) {
  const TParseResult parsed =
      ParseExportOptions({"calibration", "--copies", std::to_string(copies), "-o", "-"});
  EXPECT_EQ(parsed.Error, "");
  TRecordedJobs jobs;
  PrintSheet(parsed.Options, jobs);
  return jobs;
}

TEST(HandOver, AFailureSaysHowManyJobsWentOutBeforeIt) {
  const struct {
    const char* name;
    int copies;
    int failing;
    std::string said;  // "" where the printer's own words are the whole message
  } cases[] = {
      {"the first of three", 3, 1, " None of the 3 print jobs were handed over."},
      {"the second of three", 3, 2, " 1 of the 3 print jobs was handed over."},
      {"the third of three", 3, 3, " 2 of the 3 print jobs were handed over."},
      {"the only one", 1, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRecordedJobs jobs = CalibrationCopies(c.copies);
    ASSERT_EQ(jobs.Jobs().size(), static_cast<std::size_t>(c.copies));
    TFailingPrinter printer(c.failing);
    try {
      HandOver(jobs, printer);
      ADD_FAILURE() << "no failure";
    } catch (const EPrinterError& error) {
      EXPECT_EQ(std::string(error.what()),
                "The printer \"Office\" did not take the print job." + c.said);
    }
    EXPECT_EQ(printer.Ended(), c.failing - 1);
  }
}

TEST(HandOver, EveryJobGoesOutWhenNoneFails) {
  const TRecordedJobs jobs = CalibrationCopies(3);
  TFailingPrinter printer(0);
  HandOver(jobs, printer);
  EXPECT_EQ(printer.Ended(), 3);
}

}  // namespace
