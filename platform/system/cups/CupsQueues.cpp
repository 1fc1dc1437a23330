/*
 * Passes a CUPS target's questions about a queue's page, and its finished jobs, on to libcups
 * through one shared object without state.
 */
#include "CupsQueues.h"

#include "CupsDestination.h"

namespace {

class TLibcupsQueues : public TCupsQueues {
 public:
  TDestinationPage Page(const std::string& queue, const TChosenDots& chosen,
                        const TDestinationPaper& paper) override {
    return DestinationPage(queue, chosen, paper);
  }
  void Send(const TCupsRequest& request) override { SendToCups(request); }
};

}  // namespace

TCupsQueues& LibcupsQueues() {
  static TLibcupsQueues queues;
  return queues;
}
