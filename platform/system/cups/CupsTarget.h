#pragma once
// Internal to the platform: jobs for a CUPS queue. Each page is drawn as a picture of the queue's
// own dots (the page pictures' drawing, DotPagesSurface.h), dot (0, 0) at the corner of the
// queue's printable area for that paper rounded to a whole dot, into a temporary PDF on the
// chosen paper, and handed to CUPS only when the job ended well; the temporary file is removed
// whatever happens.

#include <memory>
#include <string>
#include <vector>

#include "CupsDestination.h"
#include "CupsJobSettings.h"
#include "CupsQueues.h"
#include "DotPagesPdf.h"
#include "PrintTarget.h"

// The picture of a page on that paper at that resolution: its corner at the printable corner
// rounded to the nearest whole dot along each axis, never outside the printable area, and
// reaching as far as whole dots fit in it.
TDotPageGeometry WholeDotGeometry(const TExactPaper& paper, int dotsPerInch);

class TCupsTarget : public TPrintTarget {
 public:
  // Jobs go to the queue that the settings name, or to queue when one is named, through cups.
  explicit TCupsTarget(TCupsJobSettingsSource& settings, std::string queue = {},
                       TCupsQueues& cups = LibcupsQueues());
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  // A new command asks the printing system afresh: its jobs share one answer.
  void BeginCommand() override;
  // The page that the command's jobs for the queue on the settings' paper are drawn on: the
  // queue's dots (the dialog's Resolution, else the queue's own) and the printable corner and
  // area in them. Asked of the printing system once a command, here or by the first job, and
  // kept for every job after. Raises EPrinterError, naming the queue, as StartJob does.
  TDotPageGeometry ChosenGeometry();
  // The ways the queue prints, by IPP's names, in the same answer.
  std::vector<std::string> ChosenSides();

 private:
  struct TQueueAnswer;
  const TQueueAnswer& Answer(const TCupsJobSettings& settings);

  TCupsJobSettingsSource& settings_;
  std::string queue_;
  TCupsQueues& cups_;
  std::shared_ptr<const TQueueAnswer> answer_;  // the command's, once asked
};
