#pragma once
// Internal to the platform: jobs for a CUPS queue. Each job is drawn into a temporary PDF on the
// chosen paper, one dot a dot of the queue's resolution, dot (0, 0) at the corner of the queue's
// printable area for that paper, and handed to CUPS only when it ended well; the temporary file
// is removed whatever happens.

#include <QPageLayout>
#include <string>

#include "CupsDestination.h"
#include "PrintTarget.h"

class QPrinter;

// The upright page of that paper whose painted area is the printable area within the margins.
QPageLayout PrintableLayout(const QPageSize& paper, const TPrintableMargins& margins);

class TCupsTarget : public TPrintTarget {
 public:
  // Jobs go to the queue chosen on the printer, or to queue when one is named.
  explicit TCupsTarget(QPrinter& printer, std::string queue = {});
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;

 private:
  QPrinter& printer_;
  std::string queue_;
};
