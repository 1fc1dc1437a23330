#pragma once
// Internal to the platform: jobs for a CUPS queue. Each page is drawn as a picture of the queue's
// own dots (the page pictures' drawing, DotPagesSurface.h), dot (0, 0) at the corner of the
// queue's printable area for that paper rounded to a whole dot, into a temporary PDF on the
// chosen paper, and handed to CUPS only when the job ended well; the temporary file is removed
// whatever happens.

#include <QPageLayout>
#include <memory>
#include <string>

#include "CupsDestination.h"
#include "CupsQueues.h"
#include "DotPagesPdf.h"
#include "PrintTarget.h"

class QPrinter;

// The upright page of that paper whose painted area is the printable area within the margins.
QPageLayout PrintableLayout(const QPageSize& paper, const TPrintableMargins& margins);

// The picture of a page on that paper at that resolution: its corner at the printable corner
// rounded to the nearest whole dot along each axis, never outside the printable area, and
// reaching as far as whole dots fit in it.
TDotPageGeometry WholeDotGeometry(const TExactPaper& paper, int dotsPerInch);

class TCupsTarget : public TPrintTarget {
 public:
  // Jobs go to the queue chosen on the printer, or to queue when one is named, through cups.
  explicit TCupsTarget(QPrinter& printer, std::string queue = {},
                       TCupsQueues& cups = LibcupsQueues());
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  // A new command asks the printing system afresh: its jobs share one answer.
  void BeginCommand() override;
  // The page that the command's jobs for the queue on the printer's paper are drawn on: the
  // queue's dots (the dialog's Resolution, else the queue's own) and the printable corner and
  // area in them. Asked of the printing system once a command, here or by the first job, and
  // kept for every job after. Raises EPrinterError, naming the queue, as StartJob does.
  TDotPageGeometry ChosenGeometry();

 private:
  struct TQueueAnswer;
  const TQueueAnswer& Answer(const std::string& queue);

  QPrinter& printer_;
  std::string queue_;
  TCupsQueues& cups_;
  std::shared_ptr<const TQueueAnswer> answer_;  // the command's, once asked
};
