#pragma once
// Internal to the platform: what the jobs for a CUPS queue are printed with, as the print
// dialog set it on the Qt printer (CupsOptions.h) or the command line chose it.

#include <QStringList>
#include <string>
#include <utility>

#include "CupsPage.h"

struct TCupsJobSettings {
  std::string Queue;        // "Office" or "Office/duplex"; empty where none is chosen
  TDestinationPaper Paper;  // no name for the queue's own default paper
  std::string Sides;        // IPP's name ("two-sided-long-edge"); empty for the queue's own
  bool Colour = false;      // black ink unless colour was picked
  // The options the dialog and its Properties chose, name, value, name, value ...
  QStringList DialogOptions;
};

// Where a CUPS target reads them from, at each job.
class TCupsJobSettingsSource {
 public:
  virtual ~TCupsJobSettingsSource() = default;
  virtual TCupsJobSettings JobSettings() = 0;
};

// Settings chosen once, for every job after.
class TFixedCupsJobSettings : public TCupsJobSettingsSource {
 public:
  explicit TFixedCupsJobSettings(TCupsJobSettings settings) : settings_(std::move(settings)) {}
  TCupsJobSettings JobSettings() override { return settings_; }
  const TCupsJobSettings& Settings() const { return settings_; }

 private:
  TCupsJobSettings settings_;
};
