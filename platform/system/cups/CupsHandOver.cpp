#include "CupsHandOver.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "CupsDestination.h"
#include "PrinterError.h"

namespace {

EPrinterError Refused(const std::string& queue, const std::string& title, const std::string& why) {
  return EPrinterError("The printer \"" + queue + "\" did not take the print job \"" + title +
                       "\": " + why + ".");
}

std::string LastError() {
  return CupsFailureReason();
}

// One connection to the scheduler for the whole hand-over.
class Connection {
 public:
  Connection() : http_(ConnectToPrintingSystem()) {}
  ~Connection() { httpClose(http_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* Http() const { return http_; }

 private:
  http_t* http_;
};

// The queue's own words for its state ("Paper jam"), without a full stop; empty if it has none.
// The destination's own options leave them out: the queue itself is asked.
std::string StateMessage(http_t* http, cups_dest_t* dest) {
  const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
  if (uri == nullptr) {
    return {};
  }
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-message");
  ipp_t* response = cupsDoRequest(http, request, "/");
  ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
  std::string text = message != nullptr && ippGetString(message, 0, nullptr) != nullptr
                         ? ippGetString(message, 0, nullptr)
                         : "";
  ippDelete(response);
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

// A stopped queue would keep the job without printing it, which would look like success:
// returns why the queue is stopped, in the queue's own words where it has them, or nothing
// when it prints (or is not known here).
std::string StoppedReason(http_t* http, cups_dest_t* dest) {
  if (dest == nullptr) {
    return {};
  }
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  std::string reason;
  if (state != nullptr && std::strcmp(state, std::to_string(IPP_PSTATE_STOPPED).c_str()) == 0) {
    const std::string message = StateMessage(http, dest);
    reason = "the printer is stopped" + (message.empty() ? "" : " (" + message + ")");
  }
  return reason;
}

// Whether the scheduler answers that it has no such queue (one removed since it was chosen).
bool QueueGone(http_t* http, const std::string& queue) {
  cups_dest_t* dest = cupsGetNamedDest(http, queue.c_str(), nullptr);
  if (dest != nullptr) {
    cupsFreeDests(1, dest);
    return false;
  }
  const ipp_status_t status = cupsLastError();
  return status == IPP_STATUS_ERROR_NOT_FOUND || status == IPP_STATUS_OK;
}

constexpr char kGone[] = "the printing system has no such printer (it was removed)";

// Why a queue refused a job, with the queue's own words where it has them.
std::string RefusalReason(http_t* http, const std::string& queue) {
  std::string reason = LastError();
  if (cupsLastError() != IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
    // libcups reports the scheduler's "no such address" of a removed queue as if the scheduler
    // could not be reached.
    return QueueGone(http, queue) ? kGone : reason;
  }
  if (cups_dest_t* dest = cupsGetNamedDest(http, queue.c_str(), nullptr)) {
    const std::string message = StateMessage(http, dest);
    if (!message.empty()) {
      reason += " (" + message + ")";
    }
    cupsFreeDests(1, dest);
  }
  return reason;
}

// What the destination reports of itself rather than what a user saved for it.
bool DescribesTheDestination(const std::string& name) {
  return name.rfind("printer-", 0) == 0 || name.rfind("marker-", 0) == 0 || name == "device-uri";
}

// The job's options, then the options saved for the queue or its instance (lpoptions) that the
// job does not set and that hold a true-size sheet.
std::vector<TCupsOption> WithSavedOptions(cups_dest_t* dest, const TCupsRequest& request) {
  std::vector<TCupsOption> options = request.Options;
  if (dest == nullptr) {
    return options;
  }
  for (int i = 0; i < dest->num_options; ++i) {
    const std::string name = dest->options[i].name;
    const bool set = std::any_of(options.begin(), options.end(),
                                 [&](const TCupsOption& option) { return option.Name == name; });
    if (!set && !DescribesTheDestination(name) && !ReservedCupsOption(name)) {
      options.push_back({name, dest->options[i].value});
    }
  }
  return options;
}

// Streams the file into the job's document; returns the reason of a failure, or nothing.
std::string WriteDocument(http_t* http, const std::string& queue, int job,
                          const TCupsRequest& request) {
  std::ifstream file(request.File, std::ios::binary);
  if (!file) {
    return "the PDF of the job could not be read";
  }
  if (cupsStartDocument(http, queue.c_str(), job, request.Title.c_str(), request.Format.c_str(),
                        1) != HTTP_STATUS_CONTINUE) {
    return LastError();
  }
  char buffer[64 * 1024];
  while (file) {
    file.read(buffer, sizeof(buffer));
    const std::streamsize length = file.gcount();
    if (length > 0 &&
        cupsWriteRequestData(http, buffer, static_cast<size_t>(length)) != HTTP_STATUS_CONTINUE) {
      const std::string reason = LastError();
      cupsFinishDocument(http, queue.c_str());
      return reason;
    }
  }
  if (file.bad()) {
    cupsFinishDocument(http, queue.c_str());
    return "the PDF of the job could not be read";
  }
  if (cupsFinishDocument(http, queue.c_str()) != IPP_STATUS_OK) {
    // The data went through: unless the connection is gone, the scheduler answered and its
    // words say why it refused the document.
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? LastError()
                                                                   : CupsRefusalInItsWords();
  }
  return {};
}

void SendWithLibcups(const TCupsRequest& request) {
  const Connection connection;
  if (connection.Http() == nullptr) {
    throw Refused(request.Queue, request.Title,
                  "the printing system (CUPS) is not running or cannot be reached");
  }
  // CUPS takes jobs for the queue itself; an instance only names saved options, which go
  // with the job as lp would send them.
  const std::size_t slash = request.Queue.find('/');
  const std::string queue = request.Queue.substr(0, slash);
  const std::string instance = slash == std::string::npos ? "" : request.Queue.substr(slash + 1);
  // Asked once: the instance's saved options and the queue's state come together.
  cups_dest_t* dest = cupsGetNamedDest(connection.Http(), queue.c_str(),
                                       instance.empty() ? nullptr : instance.c_str());
  const std::vector<TCupsOption> options = WithSavedOptions(dest, request);
  const std::string stopped = StoppedReason(connection.Http(), dest);
  cupsFreeDests(dest != nullptr ? 1 : 0, dest);
  if (!stopped.empty()) {
    throw Refused(request.Queue, request.Title, stopped);
  }
  cups_option_t* cupsOptions = nullptr;
  int count = 0;
  for (const TCupsOption& option : options) {
    count = cupsAddOption(option.Name.c_str(), option.Value.c_str(), count, &cupsOptions);
  }
  const int job =
      cupsCreateJob(connection.Http(), queue.c_str(), request.Title.c_str(), count, cupsOptions);
  cupsFreeOptions(count, cupsOptions);
  if (job == 0) {
    throw Refused(request.Queue, request.Title, RefusalReason(connection.Http(), queue));
  }
  const std::string failure = WriteDocument(connection.Http(), queue, job, request);
  if (!failure.empty()) {
    cupsCancelJob2(connection.Http(), queue.c_str(), job, 0);
    throw Refused(request.Queue, request.Title,
                  QueueGone(connection.Http(), queue) ? kGone : failure);
  }
}

}  // namespace

void SendToCups(const TCupsRequest& request) {
  SendWithLibcups(request);
}
