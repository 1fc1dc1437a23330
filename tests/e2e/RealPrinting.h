#pragma once
// A fixture for tests of the real printing path: the four windows, jobs going to a queue of the
// private CUPS daemon through the system printer, the print dialog answered by a script (or
// left to the real dialog), and a private temporary folder that must be empty again afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PdfRaster.h"
#include "PrivateCups.h"
#include "SheetWindows.h"
#include "TestSession.h"

// The job title each sheet prints under.
const char* JobTitle(TSheet sheet);

class RealPrinting : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TestSession& Session() { return *session_; }
  // Sends the jobs that follow to this queue of the daemon.
  void UseQueue(const std::string& queue);
  // The resolution pair of a tool window, in tenths of a dot per inch.
  void SetResolution(TSheet sheet, int horizontalTenths, int verticalTenths);
  // The dots per inch at which the system printer draws for its queue.
  int DeviceResolution();
  // Clicks the tool window's print button, as the user would.
  void ClickPrint(TSheet sheet);
  // From now on, Jobs and FinishedJobs leave out the jobs made so far.
  void ForgetEarlierJobs();
  // The jobs made since the test began (or since ForgetEarlierJobs), in order, once finished.
  std::vector<CupsJob> FinishedJobs();
  std::vector<CupsJob> Jobs();
  // The document of a job as its queue's backend received it: after the printing system's own
  // filters, or as sent where a raw queue passes it through.
  static std::string Delivered(const CupsJob& job);
  // The calibration square on a page of that PDF turned into dots at dotsPerInch.
  static CalibrationSquare SquareOn(const std::string& pdf, int page, int dotsPerInch);
  // Files the program left in its temporary folder.
  std::vector<std::string> TemporaryFiles() const;

 private:
  std::unique_ptr<TestSession> session_;
  std::string tmp_;
  int lastJobBefore_ = 0;
};
