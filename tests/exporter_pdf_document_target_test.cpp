/*
 * Draws boxes through a PDF target, closes it, then renders the written file and measures the ink,
 * so that page order, page origin and pen width are all judged on the finished document. Pages
 * gather in the target job by job, and nothing reaches the folder until Close. The failure cases
 * cover the other side: when a job was abandoned or is still open, when there was no job, or when
 * the folder is missing, Close throws and leaves no file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ExporterRuns.h"
#include "PdfDocumentTarget.h"
#include "TestSession.h"

namespace {

struct Box {
  int x1, y1, x2, y2, pen;
};

void Draw(TSurface& job, const Box& box) {
  job.Rectangle(box.x1, box.y1, box.x2, box.y2, box.pen);
}

TEST(PdfDocumentTarget, AppendsEveryJobsPagesFromThePageCornerOnClose) {
  const TestSession session;  // the Qt application that fonts and painters need
  const TScratchFolder folder;
  const std::string path = folder.File("jobs.pdf");
  // Page n must show boxes[n - 1]. Each box has its own place and pen, so swapped pages are
  // noticed, and the one at 0, 0 would show a margin added to the origin.
  const Box boxes[] = {{100, 100, 200, 200, 1}, {300, 300, 400, 500, 2}, {0, 0, 50, 50, 3}};
  TPdfDocumentTarget target(path, 100, TPaper::A4);

  std::unique_ptr<TSurface> first = target.StartJob("First job");
  Draw(*first, boxes[0]);
  first->NewPage();
  Draw(*first, boxes[1]);
  first->Finish();
  std::unique_ptr<TSurface> second = target.StartJob("Second job");
  Draw(*second, boxes[2]);
  second->Finish();
  EXPECT_EQ(target.PageCount(), 3);
  EXPECT_TRUE(folder.Names().empty()) << "written before Close";

  target.Close();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"jobs.pdf"});
  ASSERT_EQ(PdfPageCount(path), 3);
  // Rendered at the target's own grid, one pixel is one dot.
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const Box& box = boxes[page - 1];
    const TGreyPicture picture = RenderPdfPage(path, page, 100);
    // A4 is 210 by 297 mm, which is 826.8 by 1169.3 dots at 100 to the inch; a part of a dot
    // counts as a whole one, hence 1170.
    EXPECT_EQ(picture.Width, 827);
    EXPECT_EQ(picture.Height, 1170);
    const TInkBox ink = InkBox(picture);
    ASSERT_TRUE(ink.Found);
    EXPECT_EQ(ink.Left, box.x1);
    EXPECT_EQ(ink.Top, box.y1);
    // The right and bottom edges are exclusive: a box from 100 to 200 inks dots 100 to 199.
    EXPECT_EQ(ink.Right, box.x2 - 1);
    EXPECT_EQ(ink.Bottom, box.y2 - 1);
    // White inside, pen wide: the dot just inside the pen is paper.
    EXPECT_TRUE(picture.Ink(box.x1 + box.pen - 1, (box.y1 + box.y2) / 2));
    // In the second box, with x1 300 and pen 2, dot 301 of row 400 is ink and dot 302 is paper.
    EXPECT_FALSE(picture.Ink(box.x1 + box.pen, (box.y1 + box.y2) / 2));
  }
}

TEST(PdfDocumentTarget, LetterPagesAreLetterSize) {
  const TestSession session;
  const TScratchFolder folder;
  TPdfDocumentTarget target(folder.File("letter.pdf"), 72, TPaper::Letter);
  std::unique_ptr<TSurface> job = target.StartJob("Letter");
  // Letter is 8.5 by 11 inches, 612 by 792 dots at 72, so this frame runs along the page's
  // outermost dots.
  job->Rectangle(0, 0, 612, 792, 1);
  job->Finish();
  target.Close();
  const TGreyPicture page = RenderPdfPage(folder.File("letter.pdf"), 1, 72);
  EXPECT_EQ(page.Width, 612);
  EXPECT_EQ(page.Height, 792);
  const TInkBox ink = InkBox(page);
  EXPECT_EQ(ink.Right, 611);
  EXPECT_EQ(ink.Bottom, 791);
}

struct FailureCase {
  const char* name;
  const char* file;
  // Returns the job it leaves open, if any.
  std::function<std::unique_ptr<TSurface>(TPdfDocumentTarget&)> jobs;
};

TEST(PdfDocumentTarget, LeavesNoFileWhenCloseCannotWriteAWholeDocument) {
  const TestSession session;
  const FailureCase cases[] = {
      {"a job abandoned after one that finished", "x.pdf",
       [](TPdfDocumentTarget& target) {
         target.StartJob("good")->Finish();
         std::unique_ptr<TSurface> job = target.StartJob("bad");
         job->Rectangle(10, 10, 20, 20, 1);
         job->Abandon();
         return std::unique_ptr<TSurface>();
       }},
      {"a job still open", "x.pdf",
       [](TPdfDocumentTarget& target) { return target.StartJob("open"); }},
      {"no job at all", "x.pdf", [](TPdfDocumentTarget&) { return std::unique_ptr<TSurface>(); }},
      {"a folder that does not exist", "missing/x.pdf",
       [](TPdfDocumentTarget& target) {
         target.StartJob("good")->Finish();
         return std::unique_ptr<TSurface>();
       }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    {
      TPdfDocumentTarget target(folder.File(c.file), 100, TPaper::A4);
      // Holds the job a case leaves open until after Close; if it were dropped here, the "still
      // open" case would not test an open job.
      const std::unique_ptr<TSurface> open = c.jobs(target);
      EXPECT_THROW(target.Close(), EPrinterError);
    }
    // Checked after the target is destroyed, so a file left by its destructor would be seen too.
    EXPECT_TRUE(folder.Names().empty());
  }
}

}  // namespace
