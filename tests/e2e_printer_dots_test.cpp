// Each printer's own dots and printable area, through the whole printing system: the calibration
// sheet at the start values, read back as the queue's backend received it and turned into that
// printer's dots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PdfRaster.h"
#include "RealPrinting.h"

namespace {

// Where the calibration square's outline lies on a page, in dots from the page's corner.
struct Square {
  int left = -1;
  int top = -1;
  int width = 0;
  int height = 0;
};

Square FindSquare(const PageRaster& page) {
  Square square;
  for (int y = 0; y < page.Height() && square.top < 0; ++y) {
    const std::vector<InkRun> row = RowRuns(page, y, 0, page.Width() - 1);
    if (!row.empty()) {
      square.top = y;
      square.left = row.front().first;
    }
  }
  if (square.top < 0) {
    return square;
  }
  // Just inside the outline's corner, clear of the text.
  const std::vector<InkRun> across = RowRuns(page, square.top + 10, 0, page.Width() - 1);
  const std::vector<InkRun> down = ColumnRuns(page, square.left + 10, 0, page.Height() - 1);
  if (!across.empty() && !down.empty()) {
    square.width = across.back().last - across.front().first + 1;
    square.height = down.back().last - down.front().first + 1;
  }
  return square;
}

class PrinterDots : public RealPrinting {
 protected:
  // The one job of the print command just made, as its backend received it.
  std::string Delivered(const std::string& queue) {
    const std::vector<CupsJob> jobs = FinishedJobs();
    if (jobs.size() != 1 || jobs[0].state != "completed") {
      ADD_FAILURE() << "expected one completed job, got " << jobs.size();
      return {};
    }
    EXPECT_EQ(jobs[0].queue, queue);
    // A raw queue passes the document through to its backend untouched.
    return queue == PrivateCups::kRawQueue ? PrivateCups::SentDocument(jobs[0].id)
                                           : PrivateCups::DeliveredPdf(jobs[0].id);
  }

  // The calibration square of that PDF, rasterised at dotsPerInch.
  Square PrintedSquare(const std::string& pdf, int dotsPerInch) {
    std::string error;
    const PageRaster page = RasterizePdfPage(pdf, 1, dotsPerInch, &error);
    if (page.Empty()) {
      ADD_FAILURE() << error;
      return {};
    }
    return FindSquare(page);
  }
};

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
    ClickPrint(Tool::Calibration);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::string pdf = Delivered(c.queue);
    ASSERT_FALSE(pdf.empty()) << "the queue delivered nothing";
    const Square square = PrintedSquare(pdf, c.dotsPerInch);
    EXPECT_NEAR(square.left, c.left + 200, 1);
    EXPECT_NEAR(square.top, c.top + 200, 1);
    EXPECT_NEAR(square.width, 1420, 1);
    EXPECT_NEAR(square.height, 1423, 1);
  }
}

}  // namespace
