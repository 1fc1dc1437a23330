// Jobs for a CUPS queue: the options each job carries, and what a refusal by libcups says.

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QPrinter>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "CupsDestination.h"
#include "CupsHandOver.h"
#include "CupsOptions.h"
#include "CupsTarget.h"
#include "PrinterError.h"
#include "Surface.h"

namespace fs = std::filesystem;

// Checks how a print job is turned into CUPS options, how resolution and quality values are read,
// and what error text follows when CUPS refuses a job. The first tests run tables of cases through
// plain functions. The last two call SendToCups with the real libcups: one points it at a socket
// that does not exist, the other at a small IPP server on a thread of the test process, whose
// counters the test reads afterwards. Both change CUPS settings of the whole process and do not
// put them back. PrintTo stands outside the unnamed namespace so that GoogleTest can find it and
// show options as name=value.
void PrintTo(const TCupsOption& option, std::ostream* out) {
  *out << option.Name << "=" << option.Value;
}

namespace {

using Options = std::vector<TCupsOption>;

TEST(CupsOptions, OneCopyUnscaledWhateverTheDialogChose) {
  // The tail expected of a job for A4, one-sided. The vectors are compared element by element, so
  // the order counts: surviving dialog choices first, then these four.
  const Options fixed = {
      {"media", "A4"}, {"sides", "one-sided"}, {"copies", "1"}, {"print-scaling", "none"}};
  const struct {
    const char* name;
    // Names and values alternate in one flat list, so "landscape" is followed by an empty value to
    // keep the later pairs aligned.
    QStringList dialog;
    const char* media;
    const char* sides;
    Options expected;
  } cases[] = {
      {"nothing chosen", {}, "A4", "one-sided", fixed},
      {"the dialog's copies and collation are the program's to make",
       {"copies", "3", "Collate", "True", "multiple-document-handling",
        "separate-documents-collated-copies"},
       "A4",
       "one-sided",
       fixed},
      {"nothing fits, scales, turns or gathers the sheet",
       {"fit-to-page", "true", "print-scaling", "fit", "number-up", "2", "scaling", "90",
        "landscape", "", "orientation-requested", "4"},
       "A4",
       "one-sided",
       fixed},
      {"other choices pass, in order",
       {"job-priority", "60", "job-hold-until", "night"},
       "A4",
       "one-sided",
       {{"job-priority", "60"},
        {"job-hold-until", "night"},
        {"media", "A4"},
        {"sides", "one-sided"},
        {"copies", "1"},
        {"print-scaling", "none"}}},
      {"the paper and sides are the job's, not the dialog's options",
       {"media", "Legal", "PageSize", "Legal"},
       "Letter",
       "two-sided-short-edge",
       {{"media", "Letter"},
        {"sides", "two-sided-short-edge"},
        {"copies", "1"},
        {"print-scaling", "none"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CupsJobOptions(c.dialog, c.media, c.sides), c.expected);
  }
}

TEST(CupsOptions, TheQtPrintersDuplexIsSidesOfAnUprightPage) {
  const struct {
    QPrinter::DuplexMode duplex;
    const char* sides;
  } cases[] = {
      {QPrinter::DuplexNone, "one-sided"},
      {QPrinter::DuplexAuto, "two-sided-long-edge"},
      {QPrinter::DuplexLongSide, "two-sided-long-edge"},
      {QPrinter::DuplexShortSide, "two-sided-short-edge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sides);
    EXPECT_EQ(DuplexSides(c.duplex), c.sides);
  }
}

TEST(CupsDestination, ResolutionIsTheCoarserAxisInDotsPerInch) {
  const struct {
    const char* name;
    const char* value;
    // Empty both for no choice and for text that is malformed or out of range. Dots per centimetre
    // are multiplied by 2.54 and cut to a whole number: 236 gives 599.44, so 599, while 3780 gives
    // 9601.2, past the 9600 still accepted. The two overflow cases are 2^32 + 600 and 2^64 + 600,
    // which would pass as a plausible 600 if the number wrapped.
    std::optional<int> dotsPerInch;
  } cases[] = {
      {"one number", "600dpi", 600},
      {"finer across than down", "1200x600dpi", 600},
      {"finer down than across", "300x600dpi", 300},
      {"dots per centimetre", "236dpcm", 599},
      {"nothing chosen", "", std::nullopt},
      {"no unit", "600", std::nullopt},
      {"other unit", "600dpx", std::nullopt},
      {"trailing text", "600dpi draft", std::nullopt},
      {"zero", "0dpi", std::nullopt},
      {"the finest a printer has", "9600dpi", 9600},
      {"finer than any printer", "9601dpi", std::nullopt},
      {"coarser than any printer", "9dpi", std::nullopt},
      {"the largest int", "2147483647dpi", std::nullopt},
      {"past 32 bits, 600 when wrapped", "4294967896dpi", std::nullopt},
      {"past 64 bits", "18446744073709552216dpi", std::nullopt},
      {"past 64 bits on one axis", "600x18446744073709552216dpi", std::nullopt},
      {"out of range per centimetre", "3780dpcm", std::nullopt},
      {"negative", "-600dpi", std::nullopt},
      {"signed", "+600dpi", std::nullopt},
      {"leading space", " 600dpi", std::nullopt},
      {"one axis missing", "600xdpi", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResolutionDotsPerInch(c.value), c.dotsPerInch);
  }
}

TEST(CupsDestination, PrintQualityIsTheDescriptionsChoiceForIt) {
  const struct {
    const char* name;
    const char* value;
    // An empty string means no choice follows. The numbers 3, 4 and 5 of print-quality are
    // translated, whereas a cupsPrintQuality value comes back as it is.
    const char* choice;
  } cases[] = {
      {"print-quality", "3", "Draft"},        {"print-quality", "4", "Normal"},
      {"print-quality", "5", "High"},         {"print-quality", "6", ""},
      {"print-quality", "draft", ""},         {"print-quality", "", ""},
      {"cupsPrintQuality", "Draft", "Draft"}, {"cupsPrintQuality", "Photo", "Photo"},
      {"Resolution", "600dpi", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    EXPECT_EQ(PrintQualityChoice(c.name, c.value), c.choice);
  }
}

// libcups itself, with no scheduler to reach: the refusal names the printer and says why.
TEST(CupsHandOver, ARefusalNamesThePrinterAndTheReason) {
  // A writable array, because mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/korvane-cups-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path file = fs::path(pattern) / "refused.pdf";
  // A scheduler's socket that does not exist: libcups reads this before its first request.
  setenv("CUPS_SERVER", (fs::path(pattern) / "cups.sock").c_str(), 1);
  // Points libcups at an otherwise empty folder, so that a client.conf of the machine cannot name
  // another server.
  setenv("CUPS_SERVERROOT", pattern, 1);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // SendToCups opens it.
  std::ofstream(file) << "%PDF-1.4\n%%EOF\n";
  TCupsRequest request;
  request.Queue = "korvane-no-such-queue";
  request.File = file.string();
  request.Title = "Calibration test";
  request.Options = {{"copies", "1"}};
  try {
    SendToCups(request);
    // Reached when SendToCups returns without throwing. The failure is not fatal, so the folder is
    // still removed below.
    ADD_FAILURE() << "a job for a queue that does not exist was taken";
  } catch (const EPrinterError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("\"korvane-no-such-queue\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"Calibration test\""), std::string::npos) << message;
    EXPECT_NE(message.find("not running or cannot be reached"), std::string::npos) << message;
    EXPECT_EQ(message.find("No such file"), std::string::npos)
        << "a bare system error: " << message;
    EXPECT_EQ(message.find(".."), std::string::npos) << message;
  }
  fs::remove_all(file.parent_path());
}

// A scheduler of the test's own on a socket in its own folder: it knows one queue, "Fake",
// takes a job for it and reads the job's document whole, then answers the end of the document
// with the status it was made with.
class FinishingScheduler {
 public:
  // Reports failure through Listening() instead of throwing: an early return leaves the thread
  // unstarted, and the destructor copes with a missing folder or socket.
  explicit FinishingScheduler(ipp_status_t finish) : finish_(finish) {
    char pattern[] = "/tmp/korvane-fake-cups-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      return;
    }
    folder_ = pattern;
    socket_ = folder_ / "cups.sock";
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", socket_.c_str());
    if (listener_ < 0 ||
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 4) != 0) {
      return;
    }
    // Comes last, when the socket is already listening: a client that connects before Serve
    // accepts waits in the backlog. By now the atomics declared after thread_ are initialised too.
    thread_ = std::thread([this] { Serve(); });
  }

  ~FinishingScheduler() {
    if (thread_.joinable()) {
      // Wakes the blocked accept, which then fails and lets Serve return. The descriptor is closed
      // after the join, since its number could otherwise be reused while the thread still held it.
      shutdown(listener_, SHUT_RDWR);
      thread_.join();
    }
    if (listener_ >= 0) {
      close(listener_);
    }
    if (!folder_.empty()) {
      fs::remove_all(folder_);
    }
  }
  // The thread holds this object's address, and the destructor closes the socket and deletes the
  // folder, so there must be a single owner.
  FinishingScheduler(const FinishingScheduler&) = delete;
  FinishingScheduler& operator=(const FinishingScheduler&) = delete;

  bool Listening() const { return thread_.joinable(); }
  const fs::path& Socket() const { return socket_; }
  std::size_t DocumentBytes() const { return documentBytes_; }
  bool Cancelled() const { return cancelled_; }

 private:
  void Serve() {
    // Serves one connection at a time, with as many requests as the client sends on it; another
    // client waits until it ends.
    for (;;) {
      http_t* http = httpAcceptConnection(listener_, 1);
      if (http == nullptr) {
        return;
      }
      while (Answer(http)) {
      }
      httpClose(http);
    }
  }

  // Answers one request; false when the connection has ended.
  bool Answer(http_t* http) {
    char uri[1024];
    // The path in uri is not looked at: the IPP operation in the body picks the answer.
    const http_state_t state = httpReadRequest(http, uri, sizeof(uri));
    if (state == HTTP_STATE_ERROR || state == HTTP_STATE_WAITING) {
      return false;
    }
    http_status_t status = HTTP_STATUS_CONTINUE;
    // HTTP_STATUS_CONTINUE means that more header lines are to come.
    while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
    }
    if (status != HTTP_STATUS_OK) {
      return false;
    }
    // A client that asked for this go-ahead may hold back its body until it arrives, and ippRead
    // would wait for it.
    if (httpGetExpect(http) == HTTP_STATUS_CONTINUE) {
      httpWriteResponse(http, HTTP_STATUS_CONTINUE);
    }
    ipp_t* request = ippNew();
    ipp_state_t read = IPP_STATE_IDLE;
    // IPP_STATE_DATA marks the end of the attributes; whatever remains of the body is the
    // document.
    while ((read = ippRead(http, request)) != IPP_STATE_DATA) {
      if (read == IPP_STATE_ERROR) {
        ippDelete(request);
        return false;
      }
    }
    std::size_t bytes = 0;
    char buffer[8192];
    ssize_t length = 0;
    // Reads the body to its end for every operation, as leftover bytes would be taken for the next
    // request on this connection.
    while ((length = httpRead2(http, buffer, sizeof(buffer))) > 0) {
      bytes += static_cast<std::size_t>(length);
    }
    // Starts out with a successful status and the request's id, so the cases that set no status
    // answer "ok".
    ipp_t* response = ippNewResponse(request);
    switch (ippGetOperation(request)) {
      // An idle printer that accepts jobs gives the client no reason to stop before it sends the
      // document.
      case IPP_OP_GET_PRINTER_ATTRIBUTES:
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Fake");
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                     "ipp://localhost/printers/Fake");
        ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
        break;
      case IPP_OP_CREATE_JOB:
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", 7);
        ippAddString(response, IPP_TAG_JOB, IPP_TAG_URI, "job-uri", nullptr,
                     "ipp://localhost/jobs/7");
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_HELD);
        break;
      case IPP_OP_SEND_DOCUMENT:
        // Adds up over requests, so a document sent twice would exceed the expected size and fail
        // the test.
        documentBytes_ += bytes;
        ippSetStatusCode(response, finish_);
        // libcups hands this text to its caller as the reason for the error. It ends in a full
        // stop, which matters for the test's check for doubled dots.
        ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                     "The document could not be stored.");
        break;
      case IPP_OP_CANCEL_JOB:
        cancelled_ = true;
        break;
      default:
        // Without this, an operation that was not carried out would be reported as done.
        ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
        break;
    }
    // Drops the request's header fields, which would otherwise mix with those of the response.
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(response));
    const bool written = httpWriteResponse(http, HTTP_STATUS_OK) == 0;
    ippSetState(response, IPP_STATE_IDLE);
    ipp_state_t sent = IPP_STATE_IDLE;
    // Skipped when the header could not be written; the function then returns false and Serve
    // closes the connection.
    while (written && (sent = ippWrite(http, response)) != IPP_STATE_DATA &&
           sent != IPP_STATE_ERROR) {
    }
    ippDelete(request);
    ippDelete(response);
    return written && sent == IPP_STATE_DATA;
  }

  ipp_status_t finish_;
  fs::path folder_;
  fs::path socket_;
  // Stays -1 until a socket is made, which tells the destructor whether there is one to close.
  int listener_ = -1;
  std::thread thread_;
  // Atomic, like cancelled_, because the Serve thread writes it and the test's thread reads it.
  std::atomic<std::size_t> documentBytes_{0};
  std::atomic<bool> cancelled_{false};
};

// The scheduler took the whole document, then refused it at its end: the job is cancelled and
// the refusal names the printer, the job and the scheduler's reason.
TEST(CupsHandOver, AFailureAtTheDocumentsEndCancelsTheJobAndSaysWhy) {
  const FinishingScheduler scheduler(IPP_STATUS_ERROR_INTERNAL);
  ASSERT_TRUE(scheduler.Listening());
  setenv("CUPS_SERVER", scheduler.Socket().c_str(), 1);
  // libcups remembers its server per thread once it has looked it up, so after an earlier test the
  // environment variable alone might not be read again.
  cupsSetServer(scheduler.Socket().c_str());
  // Lies in the scheduler's folder, so its destructor removes the file too.
  const fs::path file = scheduler.Socket().parent_path() / "job.pdf";
  // 9 + 200000 + 7 = 200016 bytes, far more than the scheduler's 8192-byte buffer, so the document
  // takes many reads.
  const std::string document = "%PDF-1.4\n" + std::string(200000, ' ') + "\n%%EOF\n";
  std::ofstream(file, std::ios::binary) << document;
  TCupsRequest request;
  request.Queue = "Fake";
  request.File = file.string();
  request.Title = "Calibration test";
  // Stays empty if SendToCups does not throw, and the searches for the printer, job and reason
  // then fail.
  std::string message;
  try {
    SendToCups(request);
  } catch (const EPrinterError& error) {
    message = error.what();
  }
  // The scheduler updates both values before it answers the request concerned, so they are settled
  // once the client has its reply.
  EXPECT_EQ(scheduler.DocumentBytes(), document.size()) << "the data did not all go through";
  EXPECT_TRUE(scheduler.Cancelled()) << "the refused job was left";
  EXPECT_NE(message.find("\"Fake\""), std::string::npos) << message;
  EXPECT_NE(message.find("\"Calibration test\""), std::string::npos) << message;
  EXPECT_NE(message.find("The document could not be stored"), std::string::npos) << message;
  // The scheduler's reason brings its own full stop; a message that added another would contain
  // "..".
  EXPECT_EQ(message.find(".."), std::string::npos) << message;
}

}  // namespace
