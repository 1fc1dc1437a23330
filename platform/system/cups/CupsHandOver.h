#pragma once
// Internal to the platform: handing a finished PDF to a CUPS queue with libcups, on the default
// server, with the saved options of the queue or its instance.

#include <functional>
#include <string>
#include <vector>

#include "CupsOptions.h"

struct TCupsRequest {
  std::string Queue;  // may name an instance: "Office/duplex"
  std::string File;
  std::string Title;
  std::string Format = "application/pdf";  // the document's MIME type
  std::vector<TCupsOption> Options;
};

// Sends the file to the queue as one job. If that fails, the job is cancelled and the failure is
// raised as EPrinterError naming the printer and the reason.
void SendToCups(const TCupsRequest& request);
