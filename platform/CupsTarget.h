#pragma once
// Internal to the platform: jobs for a CUPS queue. Each job is drawn into a temporary PDF with
// the printer's page layout and resolution and handed to CUPS only when it ended well; the
// temporary file is removed whatever happens.

#include <string>

#include "Surface.h"

class QPrinter;

class TCupsTarget : public TPrintTarget {
 public:
  // Jobs go to the queue chosen on the printer, or to queue when one is named.
  explicit TCupsTarget(QPrinter& printer, std::string queue = {});
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;

 private:
  QPrinter& printer_;
  std::string queue_;
};
