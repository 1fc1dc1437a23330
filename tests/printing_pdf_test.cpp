// The system printer's PDF-file destination: true size on paper, numbered files and faults.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QCoreApplication>
#include <QImage>
#include <QPrinter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Application.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "ForwardingSurface.h"
#include "PdfFileTarget.h"
#include "PdfKit.h"
#include "PrintCommand.h"
#include "Printer.h"
#include "QtPrintingService.h"
#include "TestSession.h"

namespace fs = std::filesystem;

namespace {

// Dots outside the picture count as blank, so callers may probe past its edge.
bool Ink(const TGreyPicture& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.Width && y < image.Height && image.Ink(x, y);
}

// The system printer set to Qt's PDF-file destination in a folder of its own.
class PdfPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the X's, so the pattern has to be an array it
    // can change.
    char pattern[] = "/tmp/korvane-printing-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Tests may leave another target behind, so each one starts by choosing the system printer
    // again.
    Printer()->SetTarget(&TestSession::SystemPrinters());
    QPrinter& printer = Device();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder_ / "sheet.pdf").string()));
  }

  void TearDown() override {
    // The device belongs to the service's single instance and outlives the test, so its file name
    // must not go on pointing into the folder removed next.
    Device().setOutputFileName(QString());
    fs::remove_all(folder_);
  }

  static QPrinter& Device() { return TQtPrintingService::Instance()->Device(); }

  // Lists whatever lies in the folder, links, pipes and stray temporary files included, so
  // comparing the whole set also shows that nothing extra was left. The set makes the directory's
  // order irrelevant.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Sets the calibration window's resolution pair to the PDF's own resolution.
  static int MatchResolution() {
    const int dotsPerInch = Device().resolution();
    // The positions take ten times the resolution: 1200 dots per inch is set as 12000.
    frmCalibrate->hsbDotsPerInchHor->SetPosition(dotsPerInch * 10);
    frmCalibrate->vsbDotsPerInchVer->SetPosition(dotsPerInch * 10);
    return dotsPerInch;
  }

  TestSession session_;
  fs::path folder_;
};

TEST(PdfFileNames, LaterJobsOfACommandAreNumbered) {
  const struct {
    const char* name;
    const char* file;
    int job;
    const char* numbered;
  } cases[] = {
      {"first job keeps the name", "/out/sheet.pdf", 1, "/out/sheet.pdf"},
      {"second job", "/out/sheet.pdf", 2, "/out/sheet-2.pdf"},
      {"number before the last suffix only", "/a.b/c.d.pdf", 3, "/a.b/c.d-3.pdf"},
      {"no suffix", "/out/sheet", 2, "/out/sheet-2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NumberedFileName(QString::fromUtf8(c.file), c.job).toStdString(), c.numbered);
  }
}

TEST_F(PdfPrinting, CalibrationSquareIsTrueToSizeOnPaper) {
  const int dpi = MatchResolution();
  // The dialog's answer must be in place before the click that runs the dialog. The first argument
  // is the number of copies, each of which becomes a job and a file of its own.
  session_.AnswerDialog(1, true);
  frmCalibrate->btnTestPrint->Click();
  ASSERT_TRUE(session_.Errors().empty()) << session_.Errors().front();
  ASSERT_EQ(Files(), std::set<std::string>{"sheet.pdf"});
  ASSERT_EQ(PdfPageCount(folder_ / "sheet.pdf"), 1);

  // Dot (0, 0) is the page's corner: a PDF file has no printer's margins.
  const int originX = 0;
  const int originY = 0;
  // An inch is 254 tenths of a millimetre. Multiplying before the whole-number division keeps the
  // loss below one dot: at 1200 dots per inch 1200000 / 254 gives 4724.
  const int side = 100 * dpi * 10 / 254;  // 100 mm in dots
  // Rendered at the document's own resolution, so one pixel is one dot and the measures below need
  // no scaling. Only the corner up to 100 dots beyond the square is asked for, 5024 pixels each
  // way at 1200 dots per inch.
  const TGreyPicture page = RenderPdfPage(folder_ / "sheet.pdf", 1, dpi, originX + 200 + side + 100,
                                          originY + 200 + side + 100);
  ASSERT_FALSE(page.Pixels.empty()) << "pdftoppm gave no picture";
  // Saved in the working directory rather than in the test's folder, which TearDown removes, so
  // the picture can still be looked at after a failure.
  QImage(page.Pixels.data(), page.Width, page.Height, page.Width, QImage::Format_Grayscale8)
      .save("printing-calibration.png");

  // Rows and columns just inside the square's top-left corner, clear of the text.
  const int row = originY + 220;
  const int column = originX + 220;
  // The first inked dot of a scan sets left or top, and each further one moves right or bottom
  // along. A scan that meets no ink leaves -1, which fails the checks below.
  int left = -1, right = -1, top = -1, bottom = -1;
  for (int x = 0; x < page.Width; ++x) {
    if (Ink(page, x, row)) {
      right = x;
      left = left < 0 ? x : left;
    }
  }
  for (int y = 0; y < page.Height; ++y) {
    if (Ink(page, column, y)) {
      bottom = y;
      top = top < 0 ? y : top;
    }
  }
  EXPECT_NEAR(left, originX + 200, 1);
  EXPECT_NEAR(top, originY + 200, 1);
  // The last inked dot belongs to the square, hence the 1 added: ink from 200 to 4923 is 4724 dots
  // wide.
  EXPECT_NEAR(right + 1 - left, side, 1) << "width";
  EXPECT_NEAR(bottom + 1 - top, side, 1) << "height";

  // The four text lines: cells of 0.2 inch every 0.25 inch from y = 250, nothing in between.
  const int cell = dpi / 5;
  const int step = dpi / 4;
  // Looks for ink in rows from up to but not including to, in a strip two cells wide where the
  // text begins. The strip starts 50 dots inside the square's left side, so that side cannot be
  // taken for text.
  auto inkInRows = [&](int from, int to) {
    for (int y = originY + from; y < originY + to; ++y) {
      for (int x = originX + 250; x < originX + 250 + 2 * cell; ++x) {
        if (Ink(page, x, y)) {
          return true;
        }
      }
    }
    return false;
  };
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE("text line " + std::to_string(j + 1));
    const int cellTop = 250 + j * step;
    // Above the first line the gap starts below the square's top edge.
    const int gapTop = j == 0 ? 202 : cellTop - step + cell + 1;
    EXPECT_TRUE(inkInRows(cellTop, cellTop + cell));
    // A row next to the text is left out at either end of a gap. For the second line the cell
    // above fills rows 250 to 489 and the gap tested is rows 491 to 548.
    EXPECT_FALSE(inkInRows(gapTop, cellTop - 1));
  }
}

TEST_F(PdfPrinting, DotZeroIsThePageCornerAndWhatFallsOffThePageIsDropped) {
  const int dpi = Device().resolution();
  EXPECT_EQ(dpi, 1200);
  {
    // A command of its own, so that its one job is sheet.pdf whatever ran before.
    TestSession::SystemPrinters().BeginCommand();
    std::unique_ptr<TSurface> job = TestSession::SystemPrinters().StartJob("Clipped");
    // The same shapes go on both pages, so an origin that shifted when the page was turned would
    // show on the second.
    for (int page = 1; page <= 2; ++page) {
      if (page == 2) {
        job->NewPage();
      }
      job->Line(-100, 50, 300, 50, 9);      // starts off the page
      job->Rectangle(-80, -80, 40, 40, 3);  // reaches beyond the top-left corner
    }
    job->Finish();
  }
  for (int number = 1; number <= 2; ++number) {
    SCOPED_TRACE("page " + std::to_string(number));
    const TGreyPicture page = RenderPdfPage(folder_ / "sheet.pdf", number, dpi, 400, 400);
    ASSERT_FALSE(page.Pixels.empty());
    // The line's visible part reaches the page's edge, the rectangle's inside the corner.
    EXPECT_TRUE(Ink(page, 0, 50)) << "the line does not start at the page's edge";
    // The line's end dot, 300, is not part of the line, so 299 is the last dot that must have ink.
    EXPECT_TRUE(Ink(page, 299, 50)) << "the line's end is missing";
    EXPECT_FALSE(Ink(page, 301, 50)) << "the line is not where it was drawn";
    // Row 20 is above the line, whose nine dots centred on row 50 fill rows 46 to 54, so ink found
    // here can only come from the rectangle's right side.
    EXPECT_TRUE(Ink(page, 38, 20)) << "the rectangle's visible part is missing";
    EXPECT_FALSE(Ink(page, 42, 20)) << "the rectangle is not where it was drawn";
  }
}

TEST_F(PdfPrinting, TheFileAsksViewersForActualSize) {
  // Two copies, because each file is a document with a catalogue of its own and the numbered one
  // must carry the setting too.
  session_.AnswerDialog(2, true);
  frmCalibrate->btnTestPrint->Click();
  ASSERT_TRUE(session_.Errors().empty()) << session_.Errors().front();
  for (const char* name : {"sheet.pdf", "sheet-2.pdf"}) {
    const std::string catalogue = PdfCatalogue(folder_ / name);
    // Without this entry a viewer may shrink the sheet to fit the printer's margins, and the
    // square would no longer be true to size. The text is compared literally, blanks included.
    EXPECT_NE(catalogue.find("/ViewerPreferences << /PrintScaling /None >>"), std::string::npos)
        << name << ": " << catalogue;
    EXPECT_EQ(PdfPageCount(folder_ / name), 1) << name;
  }
}

TEST_F(PdfPrinting, CopiesOfOneCommandGoToNumberedFiles) {
  session_.AnswerDialog(3, true);
  frmCalibrate->btnTestPrint->Click();
  const std::set<std::string> three = {"sheet.pdf", "sheet-2.pdf", "sheet-3.pdf"};
  EXPECT_EQ(Files(), three);
  for (const std::string& name : three) {
    EXPECT_EQ(PdfPageCount(folder_ / name), 1) << name;
  }
  // A new command numbers from the start again.
  session_.AnswerDialog(2, true);
  frmCalibrate->btnTestPrint->Click();
  // The two new copies replace sheet.pdf and sheet-2.pdf, while sheet-3.pdf is still there from
  // the first command. Had the numbers run on, sheet-4.pdf would appear.
  EXPECT_EQ(Files(), three);
  EXPECT_TRUE(session_.Errors().empty());
}

TEST_F(PdfPrinting, AnUnwritableFolderIsReportedAtTheStartOfTheJob) {
  const std::string file = (folder_ / "missing" / "sheet.pdf").string();
  Device().setOutputFileName(QString::fromStdString(file));
  session_.AnswerDialog(2, true);
  frmCalibrate->btnTestPrint->Click();
  // Two copies were asked for but one error is expected: the first failure ends the whole command.
  ASSERT_EQ(session_.Errors().size(), 1u);
  const std::string& message = session_.Errors().front();
  EXPECT_NE(message.find(file), std::string::npos) << message;
  EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
  EXPECT_FALSE(Printer()->Printing());
  // The listing would also show the folder "missing", so this checks that it was not created for
  // the file's sake.
  EXPECT_TRUE(Files().empty());
}

// Passes everything on to the system printer's job, and fails at one chosen operation.
class FailingTarget : public TPrintTarget {
 public:
  enum Operation { kText, kNewPage };
  explicit FailingTarget(Operation failing) : failing_(failing) {}

  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    return std::make_unique<Surface>(TestSession::SystemPrinters().StartJob(title), failing_);
  }

 private:
  class Surface : public TForwardingSurface {
   public:
    Surface(std::unique_ptr<TSurface> real, Operation failing)
        : TForwardingSurface(std::move(real)), failing_(failing) {}
    void NewPage() override {
      // Fails before passing the call on, so the real job still stands on its first page when the
      // error comes.
      Fail(kNewPage);
      TForwardingSurface::NewPage();
    }
    void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
      // Drawn first and failed afterwards, so the real job already holds some output that has to
      // be thrown away.
      TForwardingSurface::Text(x, y, text, style);
      Fail(kText);
    }

   private:
    void Fail(Operation operation) {
      // Fails at every matching call, not just the first, so a command that went on to its next
      // copy would report a second error.
      if (operation == failing_) {
        throw EPrinterError("The test printer failed.");
      }
    }
    std::unique_ptr<TSurface> real_;
    Operation failing_;
  };

  Operation failing_;
};

void PrintTwoPages() {
  // When NewPage throws, EndDoc is never reached and the document is still open as the error
  // leaves this function. The test can thus check that the job is ended elsewhere.
  RunPrintCommand([](int, bool) {
    Printer()->SetTitle("Two pages");
    Printer()->BeginDoc();
    Printer()->Canvas()->Rectangle(200, 200, 400, 400);
    Printer()->NewPage();
    Printer()->Canvas()->Rectangle(200, 200, 400, 400);
    Printer()->EndDoc();
  });
}

TEST_F(PdfPrinting, AJobThatFailsPartWayIsAbandonedAndReportedOnce) {
  // The calibration sheet has a single page, so the page-turning failure needs a command that
  // prints two. A button runs it so that errors take the same way as with the other case.
  TButton* twoPages = frmMain->Make<TButton>("btnTwoPages");
  twoPages->OnClick = [](TObject*) { PrintTwoPages(); };
  const struct {
    const char* name;
    FailingTarget::Operation failing;
    TButton* button;
  } cases[] = {
      {"drawing on the calibration sheet fails", FailingTarget::kText, frmCalibrate->btnTestPrint},
      {"the second page cannot be begun", FailingTarget::kNewPage, twoPages},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This target lives for one pass of the loop, so the printer has to be given the system target
    // again before the pass ends.
    FailingTarget failing(c.failing);
    Printer()->SetTarget(&failing);
    session_.AnswerDialog(2, true);
    // Errors add up over the whole test, so each case counts from what the earlier ones left.
    const std::size_t errorsBefore = session_.Errors().size();
    c.button->Click();
    ASSERT_EQ(session_.Errors().size(), errorsBefore + 1);
    EXPECT_EQ(session_.Errors().back(), "The test printer failed.");
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_TRUE(Files().empty()) << "a file of the failed job was left";

    // The program goes on: the next command prints.
    Printer()->SetTarget(&TestSession::SystemPrinters());
    session_.AnswerDialog(1, true);
    c.button->Click();
    EXPECT_EQ(session_.Errors().size(), errorsBefore + 1);
    EXPECT_EQ(Files(), std::set<std::string>{"sheet.pdf"});
    // The next case expects an empty folder after its failure.
    fs::remove(folder_ / "sheet.pdf");
  }
}

TEST_F(PdfPrinting, ASecondPrintCommandDuringAJobIsRefused) {
  session_.AnswerDialog(1, true);
  bool clickedDuringJob = false;
  // The calibration sheet hands control to the message loop once its job is open.
  QTimer::singleShot(0, [&] {
    // Recorded so that the test cannot pass by a second click that came before or after the job.
    clickedDuringJob = Printer()->Printing();
    frmCalibrate->btnTestPrint->Click();
  });
  frmCalibrate->btnTestPrint->Click();
  ASSERT_TRUE(clickedDuringJob) << "the second click did not come during the job";
  // One run means that the second command was turned away before its dialog, and the next check
  // that this happened without an error message.
  EXPECT_EQ(session_.DialogRuns(), 1);
  EXPECT_TRUE(session_.Errors().empty());
  EXPECT_EQ(Files(), std::set<std::string>{"sheet.pdf"});
  EXPECT_EQ(PdfPageCount(folder_ / "sheet.pdf"), 1);
}

TEST_F(PdfPrinting, ExitDuringAJobEndsTheProgramWithNoHalfFile) {
  session_.AnswerDialog(3, true);
  bool exitedDuringJob = false;
  // The outer timer fires once Run has started the main loop, which Exit has to end. The inner one
  // is queued before the click, so it fires in the message loop that the open job runs.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      exitedDuringJob = Printer()->Printing();
      frmMain->btnExit->Click();
    });
    frmCalibrate->btnTestPrint->Click();
  });
  // Should the loop never end, this ends it with a code that fails the test.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Exit code 1 contradicts the 0 expected below, so a run that hangs for a minute fails instead
  // of blocking the tests.
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(60000);
  Application->Run();
  EXPECT_TRUE(exitedDuringJob);
  EXPECT_EQ(Application->ExitCode(), 0);
  EXPECT_FALSE(Printer()->Printing());
  // An empty folder passes as well: the copy under way may be either finished or dropped, but a
  // file that remains must be a whole sheet.
  for (const std::string& name : Files()) {
    EXPECT_EQ(PdfPageCount(folder_ / name), 1) << name << " is not a whole sheet";
  }
  EXPECT_LE(Files().size(), 1u) << "copies went on after Exit";
}

// The file chosen in the dialog is placed by the same rules as the exporter's files.
TEST_F(PdfPrinting, TheChosenFileFollowsLinksKeepsItsModeAndReplacesOnlyFiles) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    bool printed;
    // Null where printing is refused, as then there is no PDF to look at.
    const char* file;  // what must hold the PDF afterwards
    unsigned mode;
  };
  const Case cases[] = {
      {"a link: the file it names is replaced",
       [](const fs::path& f) {
         // The temporary stream closes at the end of the statement, so the old contents are
         // written before the mode is set.
         std::ofstream(f / "real.pdf") << "old";
         fs::permissions(f / "real.pdf", fs::perms(0640));
         // The link's target is relative and is looked up from the link's own folder.
         fs::create_symlink("real.pdf", f / "sheet.pdf");
       },
       true, "real.pdf", 0640},
      {"a replaced file keeps its mode",
       [](const fs::path& f) {
         std::ofstream(f / "sheet.pdf") << "old";
         fs::permissions(f / "sheet.pdf", fs::perms(0600));
       },
       true, "sheet.pdf", 0600},
      {"a pipe is refused and left alone",
       [](const fs::path& f) { ASSERT_EQ(mkfifo((f / "sheet.pdf").c_str(), 0600), 0); }, false,
       nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(folder_)) {
      fs::remove_all(entry.path());
    }
    c.prepare(folder_);
    // Taken after the preparation: printing must neither add a name, such as a temporary file's,
    // nor take one away.
    const std::set<std::string> before = Files();
    session_.AnswerDialog(1, true);
    frmCalibrate->btnTestPrint->Click();
    // Errors are kept from case to case, so the refused case has to stay last; a printed case
    // after it would find the old error here.
    EXPECT_EQ(session_.Errors().empty(), c.printed);
    EXPECT_EQ(Files(), before);
    if (c.printed) {
      EXPECT_EQ(PdfPageCount(folder_ / c.file), 1);
      EXPECT_EQ(static_cast<unsigned>(fs::status(folder_ / c.file).permissions()), c.mode);
    } else {
      // Asks about the entry itself without following a link, so a pipe replaced by a file or a
      // link would be noticed. Nothing reads from this pipe, so an ordinary open for writing would
      // wait forever.
      EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder_ / "sheet.pdf")));
    }
  }
}

}  // namespace
