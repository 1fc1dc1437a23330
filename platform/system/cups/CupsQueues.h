#pragma once
// Internal to the platform: what a CUPS target asks of the printing system, the queue's page
// and the hand-over of each job; libcups's own, or a stand-in that the tests pass in.

#include <string>

#include "CupsHandOver.h"
#include "CupsPage.h"

class TCupsQueues {
 public:
  virtual ~TCupsQueues() = default;
  // As DestinationPage (CupsDestination.h).
  virtual TDestinationPage Page(const std::string& queue, const TChosenDots& chosen,
                                const TDestinationPaper& paper) = 0;
  // As SendToCups (CupsHandOver.h).
  virtual void Send(const TCupsRequest& request) = 0;
};

// The printing system through libcups.
TCupsQueues& LibcupsQueues();
