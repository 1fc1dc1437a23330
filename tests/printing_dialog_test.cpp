// The real print dialog on the one printer: the copies it offers, the copies the printer keeps,
// and what a three-copy command hands to CUPS.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <QApplication>
#include <QCheckBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CupsDestination.h"
#include "CupsHandOver.h"
#include "CupsOptions.h"
#include "CupsQueues.h"
#include "CupsTarget.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"
#include "Printer.h"
#include "PrinterError.h"
#include "PrintingService.h"
#include "QtPrintingService.h"
#include "RecordingSurface.h"
#include "ReversedPagesSurface.h"
#include "TestSession.h"
#include "UiTestingHooks.h"

namespace fs = std::filesystem;

// Whether SIGTERM had a handler of the program's at each moment a temporary PDF of a print job
// got its name; Qt makes its files through these two calls, which the test's own take the place
// of.
std::vector<bool>& HandledAtCreation() {
  // A static inside a function is built on first use. The calls replaced below can come from
  // library code before this file's own globals would have been constructed.
  static std::vector<bool> noted;
  return noted;
}

void NoteCreated(const char* path) {
  const std::string name = path == nullptr ? "" : path;
  if (name.find("/korvane-") == std::string::npos || name.size() < 4 ||
      name.compare(name.size() - 4, 4, ".pdf") != 0) {
    return;
  }
  struct sigaction current = {};
  sigaction(SIGTERM, nullptr, &current);
  HandledAtCreation().push_back(current.sa_handler != SIG_DFL);
}

// A definition in the test program is found before the C library's when the dynamic linker
// resolves Qt's call, provided that the name is unmangled, hence the C linkage.
extern "C" int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The caller passes a mode only with these flags, and reading an argument that was not passed is
  // undefined. O_TMPFILE shares bits with O_DIRECTORY, so the whole mask is compared; testing for
  // any bit would also match a plain directory open.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  using TOpen = int (*)(const char*, int, ...);
  // RTLD_NEXT looks past this definition to the next one, the library's own. Calling open64 by
  // name would come straight back here.
  static const auto real = reinterpret_cast<TOpen>(dlsym(RTLD_NEXT, "open64"));
  // A file opened with O_TMPFILE has no name yet. It gets one through linkat, so it is noted there
  // and not here.
  if ((flags & O_CREAT) != 0 && (flags & O_TMPFILE) != O_TMPFILE) {
    NoteCreated(path);
  }
  return real(path, flags, mode);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  using TLink = int (*)(int, const char*, int, const char*, int);
  static const auto real = reinterpret_cast<TLink>(dlsym(RTLD_NEXT, "linkat"));
  // The note is taken before the real call, so it tells how the signal was handled just before the
  // name appeared.
  NoteCreated(to);
  return real(fromFolder, from, toFolder, to, flags);
}

namespace {

QPrinter& Device() {
  return TQtPrintingService::Instance()->Device();
}

// What the dialog showed when it opened.
struct Shown {
  int copies = 0;
  bool collate = false;
};

// Answers the next print dialog as a person would: reads what it shows, then acts on it.
void AnswerPrintDialog(Shown& shown, std::function<void(QPrintDialog&)> act) {
  // Execute blocks until the dialog closes, so the answer must be set up beforehand: the timer
  // fires inside the dialog's own event loop. The caller's Shown is held by reference and has to
  // live until then, while the action is copied.
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, [poll, &shown, act] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      return;  // not open yet
    }
    // The timer is still running its own slot, so it cannot be deleted on the spot. It is stopped
    // before the action, which may process events and would otherwise be started a second time.
    poll->deleteLater();
    poll->stop();
    // These object names belong to Qt's own dialog and are not set by this program, so they have
    // to match the Qt that the tests run with.
    shown.copies = dialog->findChild<QSpinBox*>("copies")->value();
    shown.collate = dialog->findChild<QCheckBox*>("collate")->isChecked();
    act(*dialog);
  });
  poll->start(10);
}

void Confirm(QPrintDialog& dialog, int copies, bool collate) {
  dialog.findChild<QSpinBox*>("copies")->setValue(copies);
  dialog.findChild<QCheckBox*>("collate")->setChecked(collate);
  dialog.accept();
}

// The real dialog, on Qt's PDF-file destination so that no question about a file comes up.
class RealDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSession::UseSystemPrintDialog();
    char pattern[] = "/tmp/korvane-dialog-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    file_ = folder_ / "sheet.pdf";
    Device().setOutputFileName(QString::fromStdString(file_.string()));
  }

  void TearDown() override {
    // The printer is one instance shared by the whole process, so the file name is taken back
    // before the folder goes and a later test does not inherit it.
    Device().setOutputFileName(QString());
    fs::remove_all(folder_);
  }

  TestSession session_;
  fs::path folder_;
  fs::path file_;
};

TEST_F(RealDialog, OffersTheCopiesLastConfirmedWhileThePrinterKeepsOne) {
  TPrintDialog& dialog = *frmMain->PrintDialog;
  // The steps build on each other and their order matters: what a step shows is what the one
  // before it kept. The second enters 5 copies and cancels, so the third must open with 3
  // uncollated, not 5.
  const struct {
    const char* name;
    bool confirm;
    int copies;
    bool collate;
    Shown shown;  // what the dialog shows on opening
    Shown kept;   // Copies and Collate afterwards
  } steps[] = {
      {"first use: one copy, collated", true, 3, false, {1, true}, {3, false}},
      {"the choice confirmed last time", false, 5, true, {3, false}, {3, false}},
      {"cancelling kept the earlier choice", true, 2, true, {3, false}, {2, true}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Shown shown;
    AnswerPrintDialog(shown, [&](QPrintDialog& open) {
      if (step.confirm) {
        Confirm(open, step.copies, step.collate);
      } else {
        // The number is changed before the dialog is cancelled, so that there is something for the
        // cancelling to discard.
        open.findChild<QSpinBox*>("copies")->setValue(step.copies);
        open.reject();
      }
    });
    EXPECT_EQ(dialog.Execute(), step.confirm);
    EXPECT_EQ(shown.copies, step.shown.copies);
    EXPECT_EQ(shown.collate, step.shown.collate);
    EXPECT_EQ(dialog.Copies(), step.kept.copies);
    EXPECT_EQ(dialog.Collate(), step.kept.collate);
    // The copies are made as separate jobs. If the device held 3 as well, three jobs would come
    // out as nine copies.
    EXPECT_EQ(Device().copyCount(), 1) << "the printer itself would copy every page";
  }
}

TEST_F(RealDialog, OffersNoPageRangeNorPageSet) {
  Shown shown;
  // Both flags start at the value that fails, so the test cannot pass if the dialog was never
  // answered.
  bool rangeOffered = true;
  bool copiesOffered = false;
  AnswerPrintDialog(shown, [&](QPrintDialog& open) {
    const QWidget* range = open.findChild<QWidget*>("gbPrintRange");
    const QWidget* pagesFrom = open.findChild<QWidget*>("printRange");
    // A widget that cannot be found counts as offered, so a change of names in Qt's dialog fails
    // the test instead of hiding the question.
    rangeOffered = range == nullptr || range->isVisibleTo(&open) || pagesFrom == nullptr ||
                   pagesFrom->isEnabled();
    copiesOffered = open.findChild<QSpinBox*>("copies")->isEnabled();
    open.reject();
  });
  EXPECT_FALSE(frmMain->PrintDialog->Execute());
  EXPECT_FALSE(rangeOffered) << "\"Pages from\" would be ignored: the sheets print whole";
  EXPECT_TRUE(copiesOffered);
  EXPECT_EQ(Device().printRange(), QPrinter::AllPages);
}

// Absence and repetition come back as text that no real value equals, so one comparison covers
// both: two "copies" entries give "(given 2 times)", which is not "1".
std::string Option(const TCupsRequest& request, const std::string& name) {
  std::string value = "(absent)";
  int seen = 0;
  for (const TCupsOption& option : request.Options) {
    if (option.Name == name) {
      value = option.Value;
      ++seen;
    }
  }
  return seen > 1 ? "(given " + std::to_string(seen) + " times)" : value;
}

std::string Contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// "Reverse" in the dialog: the pages of a job reach the surface underneath last first, each as
// it was drawn, and an abandoned job draws nothing.
TEST(ReversedPages, PagesComeLastFirstAndAnAbandonedJobDrawsNothing) {
  TRecordingTarget recording;
  const auto draw = [](TSurface& job) {
    job.Line(1, 1, 5, 1, 1);
    job.NewPage();
    job.Rectangle(0, 0, 10, 10, 2);
    job.NewPage();
    job.Text(3, 4, "x", TTextStyle{"Arial", 12, 0, true});
  };
  {
    TReversedPagesSurface job(recording.StartJob("Reversed"));
    draw(job);
    job.Finish();
  }
  std::vector<std::string> expected;
  {
    // The expected lines come from a second recorder that is given the same three pages already in
    // reverse, so the test does not depend on how the recorder writes a line.
    TRecordingTarget inOrder;
    std::unique_ptr<TSurface> job = inOrder.StartJob("Reversed");
    job->Text(3, 4, "x", TTextStyle{"Arial", 12, 0, true});
    job->NewPage();
    job->Rectangle(0, 0, 10, 10, 2);
    job->NewPage();
    job->Line(1, 1, 5, 1, 1);
    job->Finish();
    expected = inOrder.Lines();
  }
  EXPECT_EQ(recording.Lines(), expected);

  recording.Clear();
  {
    TReversedPagesSurface job(recording.StartJob("Abandoned"));
    draw(job);
    job.Abandon();
  }
  // The job line is there because the job was started on the recorder before it was wrapped.
  // Nothing stands between it and the abort, which shows that the drawn pages were still being
  // held back.
  EXPECT_EQ(recording.Lines(), (std::vector<std::string>{"job \"Abandoned\"", "abort"}));
}

// The printing system as the tests answer for it: its page of a queue, and each job handed over.
struct StandInCups : TCupsQueues {
  std::function<TDestinationPage(const std::string&, const TChosenDots&, const TDestinationPaper&)>
      Asker;
  std::function<void(const TCupsRequest&)> Sender;

  TDestinationPage Page(const std::string& queue, const TChosenDots& chosen,
                        const TDestinationPaper& paper) override {
    return Asker(queue, chosen, paper);
  }
  void Send(const TCupsRequest& request) override { Sender(request); }
};

// The printing system's answer about "Office": 600 dpi, the page corner printable.
void AnswerForOffice(StandInCups& cups, std::vector<std::string>* asked) {
  cups.Asker = [asked](const std::string& queue, const TChosenDots&, const TDestinationPaper&) {
    asked->push_back(queue);
    return TDestinationPage{600, {}};
  };
}

// With no CUPS scheduler at hand, the queue "Office" is named and its jobs are recorded
// where libcups would be handed them.
TEST_F(RealDialog, EachJobOfAThreeCopyCommandAsksCupsForOneCopy) {
  StandInCups cups;
  TPrinterJobSettings dialogSettings(Device());
  TCupsTarget office(dialogSettings, "Office", cups);
  Printer()->SetTarget(&office);
  std::vector<std::string> asked;
  AnswerForOffice(cups, &asked);
  std::vector<TCupsRequest> requests;
  std::vector<std::string> documents;
  cups.Sender = [&](const TCupsRequest& request) {
    requests.push_back(request);
    documents.push_back(Contents(request.File));
  };
  Shown shown;
  AnswerPrintDialog(shown, [](QPrintDialog& open) { Confirm(open, 3, true); });
  frmCalibrate->btnTestPrint->Click();

  EXPECT_EQ(asked, std::vector<std::string>(1, "Office"))
      << "the command's jobs share one answer about their printer";
  ASSERT_EQ(requests.size(), 3u);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE("job " + std::to_string(i + 1));
    const TCupsRequest& request = requests[i];
    EXPECT_EQ(request.Queue, "Office");
    EXPECT_EQ(request.Title, "Calibration test");
    EXPECT_EQ(Option(request, "copies"), "1");
    EXPECT_EQ(Option(request, "print-scaling"), "none");
    EXPECT_EQ(Option(request, "Collate"), "(absent)");
    EXPECT_EQ(documents[i].rfind("%PDF-", 0), 0u) << "the job's file is no PDF";
    EXPECT_NE(documents[i].find("%%EOF"), std::string::npos) << "the job's PDF is not complete";
    EXPECT_FALSE(fs::exists(request.File)) << "the temporary file was left";
  }
  EXPECT_TRUE(session_.Errors().empty());
  EXPECT_FALSE(fs::exists(file_)) << "a job went to the PDF file as well";
}

// The page a command's sheet is tiled on is the one its jobs are drawn on: asked of the
// printing system once a command, and again only for another paper or the next command.
TEST_F(RealDialog, TheChosenPageIsAskedOnceACommandAndKeptForItsJobs) {
  StandInCups cups;
  TPrinterJobSettings dialogSettings(Device());
  TCupsTarget office(dialogSettings, "Office", cups);
  std::vector<std::string> papers;
  int dots = 600;
  cups.Asker = [&](const std::string&, const TChosenDots&, const TDestinationPaper& paper) {
    papers.push_back(paper.Name);
    return TDestinationPage{dots, {}};
  };
  const QPageSize before = Device().pageLayout().pageSize();
  Device().setPageSize(QPageSize(QPageSize::A4));
  office.BeginCommand();
  EXPECT_EQ(office.ChosenGeometry().DotsPerInch, 600);
  // The printing system's answer changes while the command runs: its jobs keep the first.
  dots = 300;
  for (int job = 0; job < 2; ++job) {
    office.StartJob("Job")->Abandon();
  }
  EXPECT_EQ(office.ChosenGeometry().DotsPerInch, 600);
  EXPECT_EQ(papers, std::vector<std::string>{"A4"});

  Device().setPageSize(QPageSize(QPageSize::Letter));
  EXPECT_EQ(office.ChosenGeometry().DotsPerInch, 300) << "another paper is asked afresh";
  office.BeginCommand();
  office.StartJob("Next")->Abandon();
  EXPECT_EQ(papers, (std::vector<std::string>{"A4", "Letter", "Letter"}));
  Device().setPageSize(before);
}

TEST_F(RealDialog, ARefusedCupsJobIsReportedOnceAndLeavesNoFile) {
  StandInCups cups;
  TPrinterJobSettings dialogSettings(Device());
  TCupsTarget office(dialogSettings, "Office", cups);
  Printer()->SetTarget(&office);
  std::vector<std::string> asked;
  AnswerForOffice(cups, &asked);
  std::vector<std::string> files;
  cups.Sender = [&](const TCupsRequest& request) {
    files.push_back(request.File);
    throw EPrinterError("The printer \"Office\" did not take the print job: it is stopped.");
  };
  Shown shown;
  AnswerPrintDialog(shown, [](QPrintDialog& open) { Confirm(open, 3, true); });
  frmCalibrate->btnTestPrint->Click();

  ASSERT_EQ(files.size(), 1u) << "the command went on after the refusal";
  EXPECT_FALSE(fs::exists(files.front()));
  ASSERT_EQ(session_.Errors().size(), 1u);
  EXPECT_NE(session_.Errors().front().find("\"Office\""), std::string::npos);
  EXPECT_FALSE(Printer()->Printing());
}

TEST_F(RealDialog, AJobsTemporaryFileIsMadeOnlyOnceSignalsRemoveIt) {
  struct sigaction before = {};
  sigaction(SIGTERM, nullptr, &before);
  if (before.sa_handler != SIG_DFL) {
    GTEST_SKIP() << "an earlier test of this process has installed the handlers";
  }
  StandInCups cups;
  TPrinterJobSettings dialogSettings(Device());
  TCupsTarget office(dialogSettings, "Office", cups);
  Printer()->SetTarget(&office);
  std::vector<std::string> asked;
  AnswerForOffice(cups, &asked);
  std::vector<std::string> files;
  cups.Sender = [&](const TCupsRequest& request) { files.push_back(request.File); };
  Shown shown;
  AnswerPrintDialog(shown, [](QPrintDialog& open) { Confirm(open, 1, true); });
  frmCalibrate->btnTestPrint->Click();

  ASSERT_EQ(files.size(), 1u);
  ASSERT_FALSE(HandledAtCreation().empty()) << "the job's file was not seen being made";
  for (const bool handled : HandledAtCreation()) {
    EXPECT_TRUE(handled) << "a signal then would have left the file behind";
  }
}

// A4 as CUPS writes it, 600 dpi, margins that differ on every side and in their fraction of a
// dot: the printing system's answer about "Exact".
void AnswerForExactA4(StandInCups& cups) {
  cups.Asker = [](const std::string&, const TChosenDots&, const TDestinationPaper&) {
    TDestinationPage page;
    page.DotsPerInch = 600;
    page.Exact = TExactPaper{595.28, 841.89, 20, 40, 20, 18.2};
    return page;
  };
}

// Runs a command, its output in *output; its exit code.
int RunCommand(const std::string& command, std::string* output) {
  output->clear();
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    return -1;
  }
  char buffer[4096];
  while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) {
    *output += buffer;
  }
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The job's PDF is one a PDF checker finds sound, cross-reference table included, and places
// each page's picture on its whole dots of the paper the description gives.
TEST_F(RealDialog, TheJobsPdfIsSoundAndItsPictureLiesOnItsDots) {
  StandInCups cups;
  TPrinterJobSettings dialogSettings(Device());
  TCupsTarget exact(dialogSettings, "Exact", cups);
  Printer()->SetTarget(&exact);
  AnswerForExactA4(cups);
  std::vector<std::string> documents;
  cups.Sender = [&](const TCupsRequest& request) { documents.push_back(Contents(request.File)); };
  for (auto* button : {frmCalibrate->btnTestPrint, frmAzimuth->btnPrint}) {
    Shown shown;
    AnswerPrintDialog(shown, [](QPrintDialog& open) { Confirm(open, 1, true); });
    button->Click();
  }
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_TRUE(session_.Errors().empty());
  for (std::size_t i = 0; i < documents.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "calibration" : "protractor");
    const fs::path file = folder_ / ("job-" + std::to_string(i) + ".pdf");
    std::ofstream(file, std::ios::binary) << documents[i];
    std::string report;
    EXPECT_EQ(RunCommand("qpdf --check '" + file.string() + "'", &report), 0) << report;
    EXPECT_NE(report.find("No syntax or stream encoding errors"), std::string::npos) << report;
    // The printable corner, 20 pt and 40 pt in, lies at 166.67 and 333.33 dots: the picture's
    // corner at dots 167 and 334, 4627 by 6530 dots up to 575.28 pt across and 823.69 pt down,
    // its edges a fraction of a dot inside; measured from the top of the 842 pt page that
    // CUPS's rasterisers lay the 841.89 pt paper on.
    EXPECT_NE(documents[i].find("/MediaBox[0 0 595.28 841.89]"), std::string::npos);
    EXPECT_NE(documents[i].find("q 555.18 0 0 783.54 20.05 18.33 cm /Dots Do Q"), std::string::npos)
        << documents[i].substr(documents[i].rfind("\nq ") + 1, 60);
    EXPECT_NE(documents[i].find("/Width 4627/Height 6530/"), std::string::npos);
  }
}

// A temporary PDF that cannot be made, or cannot be written whole: one message naming the
// printer, nothing handed over, nothing left behind.
TEST_F(RealDialog, ATemporaryPdfThatCannotBeWrittenEndsInOneMessage) {
  StandInCups cups;
  TPrinterJobSettings dialogSettings(Device());
  TCupsTarget office(dialogSettings, "Office", cups);
  Printer()->SetTarget(&office);
  std::vector<std::string> asked;
  AnswerForOffice(cups, &asked);
  int handedOver = 0;
  cups.Sender = [&](const TCupsRequest&) { ++handedOver; };
  const fs::path temporary = folder_ / "tmp";
  fs::create_directories(temporary);
  std::ofstream(folder_ / "a-file") << "not a folder\n";
  const char* before = std::getenv("TMPDIR");
  const std::string tmpdirBefore = before != nullptr ? before : "";
  const struct {
    const char* name;
    std::string folder;
    rlim_t largestFile;
    const char* says;
  } cases[] = {
      {"a temporary folder that is a file", (folder_ / "a-file").string(), RLIM_INFINITY,
       "Cannot make a temporary file"},
      // Never in the root folder instead, where root could write it.
      {"a temporary folder that does not exist", (folder_ / "missing").string(), RLIM_INFINITY,
       "Cannot make a temporary file"},
      {"no room for the whole file", temporary.string(), 2048, "Could not write the print job"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t errorsBefore = session_.Errors().size();
    setenv("TMPDIR", c.folder.c_str(), 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit unlimited = limit;
    limit.rlim_cur = c.largestFile;
    const auto fileTooLarge = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    Shown shown;
    AnswerPrintDialog(shown, [](QPrintDialog& open) { Confirm(open, 1, true); });
    frmCalibrate->btnTestPrint->Click();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, fileTooLarge);
    ASSERT_EQ(session_.Errors().size(), errorsBefore + 1);
    EXPECT_NE(session_.Errors().back().find(c.says), std::string::npos) << session_.Errors().back();
    EXPECT_NE(session_.Errors().back().find("\"Office\""), std::string::npos);
    EXPECT_EQ(handedOver, 0);
    EXPECT_TRUE(fs::is_empty(temporary)) << "the temporary PDF was left";
    EXPECT_FALSE(Printer()->Printing());
  }
  if (before != nullptr) {
    setenv("TMPDIR", tmpdirBefore.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

// A queue chosen on the command line is asked of the printing system once for the whole
// command, and no Qt printer is made for it: Qt's asks the print server for every destination
// and fetches each description it is shown again and again. What the command leaves open, the
// queue's answer decides: its own paper, which the page is worked out on, and its own sides.
TEST(ChosenQueue, IsAskedOnceWithoutQtsPrinterAndKeepsTheQueuesDefaults) {
  const TDestinationPaper legal{"Legal", 21590, 35560, 612, 1008};
  const struct {
    const char* name;
    TQueueChoice choice;
    const char* askedPaper;  // as the printing system is asked for it
    const char* media;
    int pageHeight;  // whole dots at 600 dpi down the paper, all of it printable
    const char* sides;
    const char* colour;
  } cases[] = {
      {"nothing given: the queue's paper and sides",
       {"Office", {}, ""},
       "",
       "Legal",
       8400,
       "two-sided-long-edge",
       "monochrome"},
      {"paper, sides and colour given",
       {"Office", {{"sides", "one-sided"}, {"print-color-mode", "color"}}, "Letter"},
       "Letter",
       "Letter",
       6600,
       "one-sided",
       "color"},
      {"the queue's other way of two sides",
       {"Office", {{"sides", "two-sided-short-edge"}}, "A4"},
       "A4",
       "A4",
       7016,
       "two-sided-short-edge",
       "monochrome"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInCups cups;
    std::vector<std::string> asked;
    cups.Asker = [&](const std::string& queue, const TChosenDots&, const TDestinationPaper& paper) {
      asked.push_back(queue + " " + paper.Name);
      TDestinationPage page{600, {}};
      page.DefaultPaper = legal;
      page.DefaultSides = "two-sided-long-edge";
      page.Sides = {"one-sided", "two-sided-long-edge", "two-sided-short-edge"};
      return page;
    };
    std::vector<TCupsRequest> requests;
    cups.Sender = [&](const TCupsRequest& request) { requests.push_back(request); };
    TQtPrintingService service(cups);
    service.BeginCommand();
    const TChosenPage page = service.ChooseQueue(c.choice);
    EXPECT_EQ(page.Queue, "Office");
    EXPECT_EQ(page.DotsPerInch, 600);
    EXPECT_EQ(page.Height, c.pageHeight);
    for (const char* title : {"First", "Second"}) {
      std::unique_ptr<TSurface> job = service.StartJob(title);
      job->NewPage();
      job->Line(0, 0, 100, 100, 1);
      job->Finish();
    }
    EXPECT_EQ(asked, std::vector<std::string>{"Office " + std::string(c.askedPaper)})
        << "asked once for the command";
    EXPECT_FALSE(service.Made()) << "Qt's printer was made";
    ASSERT_EQ(requests.size(), 2u);
    for (const TCupsRequest& request : requests) {
      EXPECT_EQ(request.Queue, "Office");
      EXPECT_EQ(Option(request, "media"), c.media);
      EXPECT_EQ(Option(request, "sides"), c.sides);
      EXPECT_EQ(Option(request, "print-color-mode"), c.colour);
      EXPECT_EQ(Option(request, "copies"), "1");
    }
  }
}

// Sides that the queue does not print are refused before anything is drawn, in one message;
// printed, they would go one-sided, unasked.
TEST(ChosenQueue, SidesTheQueueDoesNotPrintAreRefused) {
  StandInCups cups;
  cups.Asker = [](const std::string&, const TChosenDots&, const TDestinationPaper&) {
    return TDestinationPage{600, {}};
  };
  int handedOver = 0;
  cups.Sender = [&](const TCupsRequest&) { ++handedOver; };
  TQtPrintingService service(cups);
  service.BeginCommand();
  try {
    service.ChooseQueue({"Office", {{"sides", "two-sided-long-edge"}}, ""});
    ADD_FAILURE() << "chosen";
  } catch (const EPrinterError& error) {
    EXPECT_STREQ(error.what(),
                 "Cannot print on the printer \"Office\": it does not print "
                 "\"two-sided-long-edge\".");
  }
  EXPECT_EQ(handedOver, 0);
  EXPECT_FALSE(service.Made());
}

}  // namespace
