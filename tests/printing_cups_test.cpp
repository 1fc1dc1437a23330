// Jobs for a CUPS queue: the options each job carries, and what a refusal by libcups says.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CupsDestination.h"
#include "CupsHandOver.h"
#include "CupsOptions.h"
#include "CupsTarget.h"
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

TEST(CupsDestination, ResolutionIsTheCoarserAxisInDotsPerInch) {
  const struct {
    const char* name;
    const char* value;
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

TEST(CupsDestination, PrintableLayoutIsUprightWithTheMarginsOfThePaper) {
  const QPageLayout layout = PrintableLayout(QPageSize(QPageSize::A4), {635, 1270, 423, 847});
  EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
  // 6.35 mm is 150 dots at 600 dpi, 12.7 mm 300.
  EXPECT_EQ(layout.paintRectPixels(600).topLeft(), QPoint(150, 300));
  EXPECT_EQ(PrintableLayout(QPageSize(QPageSize::Letter), {}).paintRectPixels(300).topLeft(),
            QPoint(0, 0));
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
    EXPECT_EQ(message.find("No such file"), std::string::npos)
        << "a bare system error: " << message;
    EXPECT_EQ(message.find(".."), std::string::npos) << message;
  }
  fs::remove_all(file.parent_path());
}

}  // namespace
