// The scales window printing through the private CUPS daemon: the same delivered pages as
// korvane-export --print on the same queue, and a page range that delivers only its pages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdlib>
#include <string>
#include <vector>

#include "CalibrationPanel.h"
#include "ExporterRuns.h"
#include "PdfKit.h"
#include "PdfRaster.h"
#include "PictureSession.h"
#include "PreviewPages.h"
#include "PreviewView.h"
#include "QtPrintingService.h"
#include "RealPrinting.h"
#include "ScalesWindow.h"
#include "SettingsForm.h"

namespace {

using ScalesPrinting = RealPrinting;

// Renders the PDF's pages in order. PDF pages count from 1 and the vector from 0, so page 1 lands
// at index 0. A page that fails to render is recorded as a failure but keeps its place, so the
// sizes callers compare still match the document's page count.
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

// A window for a ring of that diameter at that pair, its dialog confirmed on the queue set.
struct TRingWindow {
  // The pairs a print remembers go to a folder of the test's own.
  TScratchFolder configuration;
  // Members are initialised in the order they are declared: the folder exists first, then the
  // variable names it, and only then is the window built. Moving the window above this line would
  // construct it with the variable not yet set.
  bool configured = setenv("XDG_CONFIG_HOME", configuration.Path().c_str(), 1) == 0;
  ScalesWindow window;

  TRingWindow(double diameter, double hor, double ver) {
    window.SetPrinters(TQtPrintingService::Instance(), [](TPrintingService&, int&, bool&) {
      return true;  // the queue chosen as the test set it
    });
    // The fields are looked up by option name and must be QDoubleSpinBox, or the cast gives null.
    qobject_cast<QDoubleSpinBox*>(window.Settings()->Field("--diameter"))->setValue(diameter);
    qobject_cast<QDoubleSpinBox*>(window.Settings()->Field("--resolution-hor"))->setValue(hor);
    qobject_cast<QDoubleSpinBox*>(window.Settings()->Field("--resolution-ver"))->setValue(ver);
  }
  // The variable belongs to the whole process, so two rings alive at once would share one setting,
  // and the first to go would clear it for both.
  ~TRingWindow() { unsetenv("XDG_CONFIG_HOME"); }
};

// Lets the window draw its preview to the end.
void Settle(ScalesWindow& window) {
  // Events are processed once before Drawing() is first asked, so a redraw still waiting in the
  // queue gets a chance to start. After 120 seconds the wait ends without a failure, and the
  // caller's own checks have to notice an unfinished preview.
  QElapsedTimer waited;
  waited.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  } while (window.Drawing() && waited.elapsed() < 120000);
}

}  // namespace

TEST_F(ScalesPrinting, DeliversTheExportersPagesDotForDot) {
  struct Case {
    const char* name;
    const char* queue;
    double diameter;
    double hor;
    double ver;
    std::vector<std::string> arguments;  // the exporter's, after --print=QUEUE
  };
  // Each case states its values twice, as numbers for the window and as text for the exporter, and
  // the two must agree. The second pair differs between its axes, so swapping them would show.
  const Case cases[] = {
      {"600 dpi with margins",
       PrivateCups::k600Queue,
       200.0,
       600.0,
       600.0,
       {"--diameter", "200", "--resolution", "600.0,600.0"}},
      {"300 dpi, a calibrated pair",
       PrivateCups::k300Queue,
       180.0,
       301.2,
       299.4,
       {"--diameter", "180", "--resolution", "301.2,299.4"}},
  };
  InstallPictureFaces();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseQueue(c.queue);
    const int dots = DeviceResolution();
    ForgetEarlierJobs();
    // A new ring for each case brings a new scratch folder, so a pair remembered in one case
    // cannot reach the next.
    TRingWindow ring(c.diameter, c.hor, c.ver);
    ASSERT_TRUE(ring.window.Print());
    std::vector<std::string> arguments = {"ring", std::string("--print=") + c.queue, "--paper",
                                          "a4"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const TScratchFolder folder;
    const TExporterRun run = RunExporter(arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<CupsJob> jobs = FinishedJobs();
    // The window prints before the exporter runs, so index 0 is the window's job. The assertion
    // also protects the indexing below.
    ASSERT_EQ(jobs.size(), 2u) << "the window's job, then the exporter's";
    EXPECT_EQ(jobs[0].title, jobs[1].title);
    EXPECT_EQ(jobs[0].media, jobs[1].media);
    EXPECT_EQ(jobs[0].printScaling, jobs[1].printScaling);
    const std::vector<PageRaster> window = Pages(Delivered(jobs[0]), dots);
    const std::vector<PageRaster> exporter = Pages(Delivered(jobs[1]), dots);
    ASSERT_GT(window.size(), 1u);
    ASSERT_EQ(window.size(), exporter.size());
    for (std::size_t page = 0; page < window.size(); ++page) {
      EXPECT_TRUE(window[page] == exporter[page]) << "page " << page + 1;
    }
    // Once printed, the preview shows that printer's pages: the delivered ones, dot for dot,
    // from the printable corner.
    Settle(ring.window);
    EXPECT_EQ(ring.window.PagesFor()->currentIndex(), 1);
    const TPreviewPages* preview = ring.window.Preview()->Pages();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->Pages.size(), window.size());
    const TChosenPage chosen = TQtPrintingService::Instance()->ChosenPage();
    EXPECT_EQ(preview->DotsPerInch, dots);
    for (std::size_t page = 0; page < window.size(); ++page) {
      SCOPED_TRACE("preview page " + std::to_string(page + 1));
      const QImage& picture = preview->Pages[page].Picture;
      int differ = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          // The delivered raster starts at the paper's corner and the preview at the printable
          // corner, hence the shift. With a corner at 150, 300, preview dot 10, 20 is held against
          // delivered dot 160, 320. Colour index 0 counts as blank and any other index as ink;
          // each disagreement adds one.
          differ +=
              (picture.pixelIndex(x, y) == 0) != window[page].Ink(x + chosen.Left, y + chosen.Top);
        }
      }
      EXPECT_EQ(differ, 0);
    }
  }
}

TEST_F(ScalesPrinting, APageRangeDeliversOnlyItsPages) {
  InstallPictureFaces();
  UseQueue(PrivateCups::k600Queue);
  const int dots = DeviceResolution();
  TRingWindow ring(300.0, 600.0, 600.0);
  ForgetEarlierJobs();
  ASSERT_TRUE(ring.window.Print());
  // The range is typed in lower case and in reverse of the sheet's order, so the checks below also
  // show that neither changes what is delivered.
  ring.window.PageRange()->setText("a2, assembly");
  ASSERT_TRUE(ring.window.Print());
  ring.window.PageRange()->setText("Z9");
  EXPECT_FALSE(ring.window.Print()) << "no such page";
  const std::vector<CupsJob> jobs = FinishedJobs();
  ASSERT_EQ(jobs.size(), 2u) << "the whole ring, then its range; nothing for a page not there";
  const std::vector<PageRaster> all = Pages(Delivered(jobs[0]), dots);
  const std::vector<PageRaster> chosen = Pages(Delivered(jobs[1]), dots);
  // Page index 2 is read below, so the full ring needs at least three pages.
  ASSERT_GE(all.size(), 3u);
  ASSERT_EQ(chosen.size(), 2u);
  // In the sheet's order: the assembly page, then A2, the ring's third page.
  EXPECT_TRUE(chosen[0] == all[0]);
  EXPECT_TRUE(chosen[1] == all[2]);
}

TEST_F(ScalesPrinting, AMeasuredTestSquareGivesThePairAndANewWindowStartsWithIt) {
  InstallPictureFaces();
  UseQueue(PrivateCups::k600Queue);
  ForgetEarlierJobs();
  TRingWindow ring(300.0, 600.0, 600.0);
  EXPECT_FALSE(ring.window.UseMeasured()) << "no test square printed yet";
  ASSERT_TRUE(ring.window.PrintTestSquare());
  const std::vector<CupsJob> jobs = FinishedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, JobTitle(TSheet::Calibration));
  // The two measurements lie on either side of 100, so mixing up across and down would give a
  // different pair.
  ring.window.Calibration()->MeasuredAcross()->setValue(99.5);
  ring.window.Calibration()->MeasuredDown()->setValue(100.4);
  ASSERT_TRUE(ring.window.UseMeasured());
  // As korvane-export resolution --measured 99.5,100.4 --resolution 600.0,600.0 gives it.
  const TScratchFolder folder;
  const TExporterRun run = RunExporter(
      {"resolution", "--measured", "99.5,100.4", "--resolution", "600.0,600.0"}, folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  // Only the first line of the exporter's output is the pair; without a newline the whole output
  // is taken.
  const std::string pair = run.Out.substr(0, run.Out.find('\n'));
  const auto shown = [](ScalesWindow& window) {
    const auto value = [&](const char* field) {
      return qobject_cast<QDoubleSpinBox*>(window.Settings()->Field(field))->text();
    };
    // The pair is compared as displayed text, so the decimals must match too: "600.0 dpi,600.0
    // dpi" becomes "600.0,600.0".
    QString text = value("--resolution-hor") + "," + value("--resolution-ver");
    return text.remove(" dpi").toStdString();
  };
  EXPECT_EQ(shown(ring.window), pair);
  // A restart takes the pair confirmed last.
  ScalesWindow again;
  // The second window is built while the ring is still alive, so XDG_CONFIG_HOME still names the
  // ring's folder.
  EXPECT_EQ(shown(again), pair);
}
