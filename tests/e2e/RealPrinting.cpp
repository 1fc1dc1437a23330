#include "RealPrinting.h"

#include <QPrinter>
#include <cstdlib>
#include <filesystem>

#include "CupsDestination.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "Printer.h"
#include "SystemPrinter.h"

const char* JobTitle(Tool tool) {
  switch (tool) {
    case Tool::Calibration:
      return "Calibration test";
    case Tool::Altitude:
      return "Altitude strip";
    case Tool::Azimuth:
      return "Template for Azimuth Circle";
  }
  return "";
}

const char* ToolName(Tool tool) {
  switch (tool) {
    case Tool::Calibration:
      return "calibration";
    case Tool::Altitude:
      return "altitude";
    case Tool::Azimuth:
      return "azimuth";
  }
  return "";
}

void RealPrinting::SetUp() {
  const std::string unavailable = PrivateCups::Connect();
  if (!unavailable.empty()) {
    GTEST_SKIP() << "The private CUPS daemon is not available: " << unavailable;
  }
  // The program's temporary files go here, so that the test sees whatever it leaves.
  char tmp[] = "/tmp/korvane-e2e-tmp.XXXXXX";
  ASSERT_NE(mkdtemp(tmp), nullptr);
  tmp_ = tmp;
  setenv("TMPDIR", tmp_.c_str(), 1);
  lastJobBefore_ = PrivateCups::LastJobId();
  session_ = std::make_unique<TestSession>();
  Printer()->SetTarget(nullptr);
  ASSERT_NE(TSystemPrinter::Instance(), nullptr);
  UseQueue(PrivateCups::kPdfQueue);
}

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
  QPrinter& device = TSystemPrinter::Instance()->Device();
  device.setOutputFormat(QPrinter::NativeFormat);
  device.setPrinterName(QString::fromStdString(queue));
  ASSERT_EQ(device.printerName().toStdString(), queue) << "Qt does not know the queue " << queue;
}

int RealPrinting::DeviceResolution() {
  // The dot of the queue as the program asks the printing system for it before each job.
  const QString queue = TSystemPrinter::Instance()->Device().printerName();
  return DestinationPage(queue.toStdString(), "", TDestinationPaper{"A4", 21000, 29700})
      .DotsPerInch;
}

void RealPrinting::SetResolution(Tool tool, int horizontalTenths, int verticalTenths) {
  switch (tool) {
    case Tool::Calibration:
      frmCalibrate->hsbDotsPerInchHor->SetPosition(horizontalTenths);
      frmCalibrate->vsbDotsPerInchVer->SetPosition(verticalTenths);
      break;
    case Tool::Altitude:
      frmAltitude->hsbDotsPerInchHor->SetPosition(horizontalTenths);
      frmAltitude->vsbDotsPerInchVer->SetPosition(verticalTenths);
      break;
    case Tool::Azimuth:
      frmAzimuth->hsbDotsPerInchHor->SetPosition(horizontalTenths);
      frmAzimuth->vsbDotsPerInchVer->SetPosition(verticalTenths);
      break;
  }
}

void RealPrinting::ClickPrint(Tool tool) {
  switch (tool) {
    case Tool::Calibration:
      frmCalibrate->btnTestPrint->Click();
      break;
    case Tool::Altitude:
      frmAltitude->btnPrint->Click();
      break;
    case Tool::Azimuth:
      frmAzimuth->btnPrint->Click();
      break;
  }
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
    ADD_FAILURE() << error;
    return {};
  }
  return FindCalibrationSquare(raster);
}

std::vector<std::string> RealPrinting::TemporaryFiles() const {
  std::vector<std::string> files;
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
