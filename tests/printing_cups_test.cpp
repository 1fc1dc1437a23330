// Jobs for a CUPS queue: the options each job carries, and what a refusal by libcups says.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "CupsHandOver.h"
#include "CupsOptions.h"
#include "Surface.h"

namespace fs = std::filesystem;

void PrintTo(const TCupsOption& option, std::ostream* out) {
  *out << option.Name << "=" << option.Value;
}

namespace {

using Options = std::vector<TCupsOption>;

TEST(CupsOptions, OneCopyUnscaledWhateverTheDialogChose) {
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  const QPageLayout letterWide(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF());
  const Options fixed = {
      {"media", "A4"}, {"sides", "one-sided"}, {"copies", "1"}, {"print-scaling", "none"}};
  const struct {
    const char* name;
    QStringList dialog;
    const QPageLayout& layout;
    QPrinter::DuplexMode duplex;
    Options expected;
  } cases[] = {
      {"nothing chosen", {}, a4, QPrinter::DuplexNone, fixed},
      {"the dialog's copies and collation are the program's to make",
       {"copies", "3", "Collate", "True", "multiple-document-handling",
        "separate-documents-collated-copies"},
       a4,
       QPrinter::DuplexNone,
       fixed},
      {"nothing fits, scales or gathers the sheet",
       {"fit-to-page", "true", "print-scaling", "fit", "number-up", "2", "scaling", "90"},
       a4,
       QPrinter::DuplexNone,
       fixed},
      {"other choices pass, in order",
       {"job-priority", "60", "job-hold-until", "night"},
       a4,
       QPrinter::DuplexNone,
       {{"job-priority", "60"},
        {"job-hold-until", "night"},
        {"media", "A4"},
        {"sides", "one-sided"},
        {"copies", "1"},
        {"print-scaling", "none"}}},
      {"page size, orientation and sides of the printer",
       {},
       letterWide,
       QPrinter::DuplexAuto,
       {{"media", "Letter"},
        {"sides", "two-sided-short-edge"},
        {"landscape", ""},
        {"copies", "1"},
        {"print-scaling", "none"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CupsJobOptions(c.dialog, c.layout, c.duplex), c.expected);
  }
}

// libcups itself, with no scheduler to reach: the refusal names the printer and says why.
TEST(CupsHandOver, ARefusalNamesThePrinterAndTheReason) {
  char pattern[] = "/tmp/korvane-cups-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path file = fs::path(pattern) / "refused.pdf";
  // A scheduler's socket that does not exist: libcups reads this before its first request.
  setenv("CUPS_SERVER", (fs::path(pattern) / "cups.sock").c_str(), 1);
  std::ofstream(file) << "%PDF-1.4\n%%EOF\n";
  TCupsRequest request;
  request.Queue = "korvane-no-such-queue";
  request.File = file.string();
  request.Title = "Calibration test";
  request.Options = {{"copies", "1"}};
  try {
    SendToCups(request);
    ADD_FAILURE() << "a job for a queue that does not exist was taken";
  } catch (const EPrinterError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("\"korvane-no-such-queue\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"Calibration test\""), std::string::npos) << message;
    EXPECT_NE(message.find("not running or cannot be reached"), std::string::npos) << message;
  }
  fs::remove_all(file.parent_path());
}

}  // namespace
