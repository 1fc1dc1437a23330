// Each printer's own dots and printable area, through the whole printing system: the calibration
// sheet at the start values, read back as the queue's backend received it and turned into that
// printer's dots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PdfRaster.h"
#include "RealPrinting.h"

namespace {

using PrinterDots = RealPrinting;

struct QueueCase {
  const char* name;
  const char* queue;
  int dotsPerInch;  // the printer's own dot
  int left;         // its printable corner on A4, in those dots from the page's corner
  int top;
};

TEST_F(PrinterDots, CalibrationSquareAtTheStartValuesIsInThePrintersOwnDots) {
  const QueueCase cases[] = {
      {"600 dpi with margins", PrivateCups::k600Queue, 600, 150, 300},
      {"300 dpi, the whole page printable", PrivateCups::k300Queue, 300, 0, 0},
      {"1200 by 600 dpi by default: the coarser axis", PrivateCups::kMultiQueue, 600, 300, 300},
      {"raw queue: no resolution reported", PrivateCups::kRawQueue, 1200, 0, 0},
      {"cups-pdf at 1200 dpi, no margins", PrivateCups::kPdfQueue, 1200, 0, 0},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseQueue(c.queue);
    ForgetEarlierJobs();
    Session().AnswerDialog(1, true);
    ClickPrint(TSheet::Calibration);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, "completed");
    const std::string pdf = Delivered(jobs[0]);
    ASSERT_FALSE(pdf.empty()) << "the queue delivered nothing";
    const CalibrationSquare square = SquareOn(pdf, 1, c.dotsPerInch);
    EXPECT_NEAR(square.left, c.left + 200, 1);
    EXPECT_NEAR(square.top, c.top + 200, 1);
    EXPECT_NEAR(square.width, 1420, 1);
    EXPECT_NEAR(square.height, 1423, 1);
  }
}

// Calibrated to the printer's own resolution, the square is 100 mm on the delivered page.
TEST_F(PrinterDots, AtThePrintersResolutionTheSquareMeasures100Millimetres) {
  UseQueue(PrivateCups::k600Queue);
  SetResolution(TSheet::Calibration, 6000, 6000);
  Session().AnswerDialog(1, true);
  ClickPrint(TSheet::Calibration);
  EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
  const std::vector<CupsJob> jobs = FinishedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const CalibrationSquare square = SquareOn(Delivered(jobs[0]), 1, 600);
  const int side = 100 * 600 * 10 / 254;  // 100 mm in dots, 2362
  EXPECT_NEAR(square.left, 150 + 200, 1);
  EXPECT_NEAR(square.top, 300 + 200, 1);
  EXPECT_NEAR(square.width, side, 1);
  EXPECT_NEAR(square.height, side, 1);
}

}  // namespace
