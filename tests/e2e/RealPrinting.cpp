/*
 * Sends sheets through the program's own windows and system printer to the private daemon, and
 * measures what was delivered. SetUp connects to the daemon before it makes the session, then
 * picks the PDF queue. The highest job id noted there, or later by ForgetEarlierJobs, is the line
 * after which Jobs and FinishedJobs count.
 */
#include "RealPrinting.h"

#include <QPrinter>
#include <cstdlib>
#include <filesystem>

#include "CupsDestination.h"
#include "CupsOptions.h"
#include "Printer.h"
#include "QtPrintingService.h"

const char* JobTitle(TSheet sheet) {
  // In the order of the sheets.
  const char* const titles[] = {"Calibration test", "Altitude strip",
                                "Template for Azimuth Circle"};
  return titles[static_cast<int>(sheet)];
}

void RealPrinting::SetUp() {
  const std::string unavailable = PrivateCups::Connect();
  if (!unavailable.empty()) {
    GTEST_SKIP() << "The private CUPS daemon is not available: " << unavailable;
  }
  // The program's temporary files go here, so that the test sees whatever it leaves.
  char tmp[] = "/tmp/korvane-e2e-tmp.XXXXXX";
  // mkdtemp writes the real name over the X's, so tmp has to be a writable array.
  ASSERT_NE(mkdtemp(tmp), nullptr);
  tmp_ = tmp;
  // Set before the session is made, so that temporary files made from then on land in the watched
  // folder.
  setenv("TMPDIR", tmp_.c_str(), 1);
  lastJobBefore_ = PrivateCups::LastJobId();
  session_ = std::make_unique<TestSession>();
  Printer()->SetTarget(&TestSession::SystemPrinters());
  ASSERT_NE(TQtPrintingService::Instance(), nullptr);
  UseQueue(PrivateCups::kPdfQueue);
}

// Runs after a skipped or failed SetUp too, when tmp_ may be empty and there is no folder to
// check. The session goes first, so files it removes while closing are not reported as left
// behind.
void RealPrinting::TearDown() {
  session_.reset();
  if (!tmp_.empty()) {
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{})
        << "the program left temporary files behind";
    std::filesystem::remove_all(tmp_);
    unsetenv("TMPDIR");
  }
}

void RealPrinting::UseQueue(const std::string& queue) {
  QPrinter& device = TQtPrintingService::Instance()->Device();
  device.setOutputFormat(QPrinter::NativeFormat);
  device.setPrinterName(QString::fromStdString(queue));
  // setPrinterName returns nothing, so reading the name back is how a queue unknown to Qt is
  // noticed.
  ASSERT_EQ(device.printerName().toStdString(), queue) << "Qt does not know the queue " << queue;
}

int RealPrinting::DeviceResolution() {
  // The dot of the queue as the program asks the printing system for it before each job.
  QPrinter& device = TQtPrintingService::Instance()->Device();
  // Always asks for A4, 210 by 297 mm in hundredths of a millimetre, whatever paper the device is
  // set to.
  return DestinationPage(device.printerName().toStdString(),
                         DialogChosenDots(DialogCupsOptions(device)),
                         TDestinationPaper{"A4", 21000, 29700})
      .DotsPerInch;
}

void RealPrinting::SetResolution(TSheet sheet, int horizontalTenths, int verticalTenths) {
  ResolutionPanel& panel = *SheetWindow(sheet).Resolution;
  // Positions are tenths: 6000 is 600 dots per inch.
  panel.hsbDotsPerInchHor->SetPosition(horizontalTenths);
  panel.vsbDotsPerInchVer->SetPosition(verticalTenths);
}

void RealPrinting::ClickPrint(TSheet sheet) {
  SheetWindow(sheet).PrintButton->Click();
}

void RealPrinting::ForgetEarlierJobs() {
  lastJobBefore_ = PrivateCups::LastJobId();
}

std::vector<CupsJob> RealPrinting::FinishedJobs() {
  return PrivateCups::FinishedJobsAfter(lastJobBefore_);
}

std::vector<CupsJob> RealPrinting::Jobs() {
  return PrivateCups::JobsAfter(lastJobBefore_);
}

std::string RealPrinting::Delivered(const CupsJob& job) {
  return job.queue == PrivateCups::kRawQueue ? PrivateCups::SentDocument(job.id)
                                             : PrivateCups::DeliveredPdf(job.id);
}

CalibrationSquare RealPrinting::SquareOn(const std::string& pdf, int page, int dotsPerInch) {
  std::string error;
  const PageRaster raster = RasterizePdfPage(pdf, page, dotsPerInch, &error);
  if (raster.Empty()) {
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // and an empty square returned.
    ADD_FAILURE() << error;
    return {};
  }
  return FindCalibrationSquare(raster);
}

std::vector<std::string> RealPrinting::TemporaryFiles() const {
  std::vector<std::string> files;
  // Folders are listed as well as files. Only the runtime folder itself is passed over: anything
  // inside it would still be listed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp_)) {
    // Qt's stand-in for a missing XDG_RUNTIME_DIR, made once for the process: not a job's.
    if (entry.path().parent_path() == tmp_ &&
        entry.path().filename().string().rfind("runtime-", 0) == 0) {
      continue;
    }
    files.push_back(entry.path().string());
  }
  return files;
}
