// The system's own print dialog, accepted from inside its modal loop as a person would accept
// it, in each tool window: what it offers, and the jobs that the choices made in it give.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "PdfKit.h"
#include "PrintDialogSteps.h"
#include "RealPrinting.h"
#include "UiTestingHooks.h"

namespace {

struct Offered {
  bool shown = false;
  std::string printer;
  int copies = -1;
  bool collate = false;
};

// Waits for the print dialog to be shown, notes what it offers, sets copies and collation in
// its own controls and accepts it. Rejects it instead if the controls cannot be found.
void AnswerDialogWhenShown(int copies, bool collate, Offered* offered) {
  ActInDialogWhenShown([=](QPrintDialog& dialog) {
    offered->shown = true;
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* copiesBox = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
    auto* collateBox = dialog.findChild<QCheckBox*>(QStringLiteral("collate"));
    if (printers == nullptr || copiesBox == nullptr || collateBox == nullptr) {
      ADD_FAILURE() << "the print dialog has no printer list, copies or collation";
      dialog.reject();
      return;
    }
    offered->printer = printers->currentText().toStdString();
    offered->copies = copiesBox->value();
    offered->collate = collateBox->isChecked();
    copiesBox->setValue(copies);
    collateBox->setChecked(collate);
  });
}

struct DialogCase {
  const char* name;
  TSheet tool;
  int copies;
  bool collate;
  int offeredCopies;  // the copies and collation last confirmed, whichever window it was in
  bool offeredCollate;
  std::size_t jobs;
  int pagesPerJob;
};

TEST_F(RealPrinting, RealPrintDialogAcceptedInEachWindow) {
  TestSession::UseSystemPrintDialog();
  const DialogCase cases[] = {
      {"calibration, as offered at first", TSheet::Calibration, 1, true, 1, true, 1, 1},
      {"altitude, 2 copies", TSheet::Altitude, 2, true, 1, true, 2, 1},
      {"protractor, 2 copies uncollated", TSheet::Protractor, 2, false, 2, true, 1, 8},
      {"calibration again, 1 copy", TSheet::Calibration, 1, true, 2, false, 1, 1},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    Offered offered;
    AnswerDialogWhenShown(c.copies, c.collate, &offered);
    ClickPrint(c.tool);
    ASSERT_TRUE(offered.shown) << "no print dialog was shown";
    EXPECT_EQ(offered.printer, PrivateCups::kPdfQueue);
    EXPECT_EQ(offered.copies, c.offeredCopies);
    EXPECT_EQ(offered.collate, c.offeredCollate);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), c.jobs);
    for (const CupsJob& job : jobs) {
      SCOPED_TRACE("job " + std::to_string(job.id));
      EXPECT_EQ(job.title, JobTitle(c.tool));
      EXPECT_EQ(job.state, "completed");
      EXPECT_EQ(job.copies, 1);
      EXPECT_EQ(job.printScaling, "none");
      EXPECT_EQ(PdfPageCount(PrivateCups::SentDocument(job.id)), c.pagesPerJob);
    }
  }
}

// Margins, orientation and pages per sheet would move, turn or shrink a sheet: not offered.
void ExpectNothingThatBreaksTrueSize(QDialog& properties) {
  auto* pageSetup = properties.findChild<QWidget*>(QStringLiteral("pageSetup"));
  ASSERT_NE(pageSetup, nullptr);
  for (const char* name : {"topMargin", "leftMargin", "portrait", "landscape", "pagesPerSheetCombo",
                           "pagesPerSheetLayoutCombo"}) {
    auto* control = pageSetup->findChild<QWidget*>(QLatin1String(name));
    EXPECT_TRUE(control == nullptr || !control->isVisible()) << name << " is offered";
  }
  // The printer description's own "fit to page" is held back by the program: its row goes.
  auto* printerOptions = properties.findChild<QWidget*>(QStringLiteral("cupsPropertiesPage"));
  ASSERT_NE(printerOptions, nullptr);
  int fitRows = 0;
  bool fitOffered = false;
  for (QComboBox* box : printerOptions->findChildren<QComboBox*>()) {
    if (box->findText(QStringLiteral("Fit the page to the paper")) >= 0) {
      ++fitRows;
      fitOffered = !box->parentWidget()->isHidden() && box->isEnabled();
    }
  }
  EXPECT_EQ(fitRows, 1) << "the printer description's options are not where they were";
  EXPECT_FALSE(fitOffered) << "the printer's own fit to page is offered";
  auto* paper = pageSetup->findChild<QWidget*>(QStringLiteral("pageSizeCombo"));
  ASSERT_NE(paper, nullptr);
  EXPECT_TRUE(paper->isVisible()) << "the paper size is not offered";
}

// Two commands in one run, each on a printer chosen in the dialog: each sheet is drawn on its
// own printer's dots from its own printable corner.
TEST_F(RealPrinting, EachCommandFollowsThePrinterChosenInTheDialog) {
  TestSession::UseSystemPrintDialog();
  const struct {
    const char* queue;
    int dotsPerInch;
    int left;  // the printable corner on A4, in the printer's dots
    int top;
  } commands[] = {
      {PrivateCups::k600Queue, 600, 150, 300},
      {PrivateCups::k300Queue, 300, 0, 0},
      {PrivateCups::kMultiQueue, 600, 300, 300},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.queue);
    ForgetEarlierJobs();
    ActInDialogWhenShown([&](QPrintDialog& dialog) { ChoosePrinter(dialog, c.queue); });
    ClickPrint(TSheet::Calibration);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].queue, c.queue);
    const CalibrationSquare square = SquareOn(Delivered(jobs[0]), 1, c.dotsPerInch);
    EXPECT_NEAR(square.left, c.left + 200, 1);
    EXPECT_NEAR(square.top, c.top + 200, 1);
    EXPECT_NEAR(square.width, 1420, 1);
    EXPECT_NEAR(square.height, 1423, 1);
  }
}

struct PropertiesCase {
  const char* name;
  const char* queue;
  std::function<void(QPrintDialog&)> choose;
  // What reaches the printing system.
  std::string sides;
  std::string media;
  std::string resolution;  // empty: the job does not set one
  // The printed square, in the printer's dots from the page's corner.
  int dotsPerInch;
  int left;
  int top;
};

// Each choice that the dialog and the printer's Properties offer does what it says: it reaches
// the printing system, and the sheet stays true to size from the printable corner.
TEST_F(RealPrinting, DialogAndPropertiesChoicesHold) {
  TestSession::UseSystemPrintDialog();
  const std::string multi = PrivateCups::kMultiQueue;
  const std::string draft = multi + "/draft";
  const std::string duplex = std::string(PrivateCups::k600Queue) + "/duplex";
  ASSERT_TRUE(PrivateCups::Run("lpoptions -p " + draft + " -o Resolution=300dpi"));
  ASSERT_TRUE(PrivateCups::Run("lpoptions -p " + duplex + " -o sides=two-sided-long-edge"));
  const PropertiesCase cases[] = {
      {"as offered", PrivateCups::k600Queue, {}, "one-sided", "A4", "", 600, 150, 300},
      {"US Letter chosen in the Properties", PrivateCups::k600Queue,
       [](QPrintDialog& dialog) {
         InProperties(dialog, [](QDialog& properties) {
           ExpectNothingThatBreaksTrueSize(properties);
           PickInProperties(properties, QStringLiteral("Letter"));
         });
       },
       "one-sided", "Letter", "", 600, 100, 300},
      {"an instance's saved resolution",
       draft.c_str(),
       {},
       "one-sided",
       "A4",
       "300dpi",
       300,
       150,
       150},
      {"an instance's saved sides, shown in the dialog",
       duplex.c_str(),
       {},
       "two-sided-long-edge",
       "A4",
       "",
       600,
       150,
       300},
      {"300 dpi chosen in the Properties", PrivateCups::kMultiQueue,
       [](QPrintDialog& dialog) {
         InProperties(dialog, [](QDialog& properties) {
           PickInProperties(properties, QStringLiteral("300 dpi"));
         });
       },
       "one-sided", "A4", "300dpi", 300, 150, 150},
      {"two-sided on the long edge (kept for the commands after)", PrivateCups::k600Queue,
       [](QPrintDialog& dialog) {
         auto* longSide = dialog.findChild<QRadioButton*>(QStringLiteral("duplexLong"));
         ASSERT_NE(longSide, nullptr);
         ASSERT_TRUE(longSide->isEnabled()) << "two-sided printing is not offered";
         longSide->setChecked(true);
       },
       "two-sided-long-edge", "A4", "", 600, 150, 300},
  };
  for (const PropertiesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    ActInDialogWhenShown([&](QPrintDialog& dialog) {
      ChoosePrinter(dialog, c.queue);
      if (c.choose) {
        c.choose(dialog);
      }
    });
    ClickPrint(TSheet::Calibration);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, "completed");
    EXPECT_EQ(jobs[0].sides, c.sides);
    EXPECT_EQ(jobs[0].media, c.media);
    EXPECT_EQ(jobs[0].resolution, c.resolution);
    EXPECT_EQ(jobs[0].copies, 1);
    EXPECT_EQ(jobs[0].printScaling, "none");
    const CalibrationSquare square = SquareOn(Delivered(jobs[0]), 1, c.dotsPerInch);
    EXPECT_NEAR(square.left, c.left + 200, 1);
    EXPECT_NEAR(square.top, c.top + 200, 1);
    EXPECT_NEAR(square.width, 1420, 1);
    EXPECT_NEAR(square.height, 1423, 1);
  }
  EXPECT_TRUE(PrivateCups::Run("lpoptions -x " + draft));
  EXPECT_TRUE(PrivateCups::Run("lpoptions -x " + duplex));
}

// "Reverse" in the dialog: the protractor's sheets come last first, an uncollated run likewise.
TEST_F(RealPrinting, ReverseInTheDialogPrintsTheLastSheetFirst) {
  TestSession::UseSystemPrintDialog();
  constexpr int kDotsPerInch = 20;  // enough to tell the four sheets apart
  auto print = [&](bool reverse, int copies, bool collate) {
    ForgetEarlierJobs();
    ActInDialogWhenShown([&](QPrintDialog& dialog) {
      ChoosePrinter(dialog, PrivateCups::k600Queue);
      auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("reverse"));
      ASSERT_NE(box, nullptr);
      box->setChecked(reverse);
      dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
      dialog.findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(collate);
    });
    ClickPrint(TSheet::Protractor);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    std::vector<PageRaster> pages;
    for (const CupsJob& job : FinishedJobs()) {
      const std::string pdf = PrivateCups::SentDocument(job.id);
      for (int page = 1; page <= PdfPageCount(pdf); ++page) {
        std::string error;
        pages.push_back(RasterizePdfPage(pdf, page, kDotsPerInch, &error));
        EXPECT_FALSE(pages.back().Empty()) << error;
      }
    }
    return pages;
  };
  const std::vector<PageRaster> inOrder = print(false, 1, true);
  ASSERT_EQ(inOrder.size(), 4u);
  const struct {
    const char* name;
    int copies;
    bool collate;
    std::vector<int> sheets;  // the sheet on each page, from 1
  } cases[] = {
      {"one copy", 1, true, {4, 3, 2, 1}},
      {"two copies, uncollated", 2, false, {4, 4, 3, 3, 2, 2, 1, 1}},
      {"two copies, collated", 2, true, {4, 3, 2, 1, 4, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PageRaster> reversed = print(true, c.copies, c.collate);
    ASSERT_EQ(reversed.size(), c.sheets.size());
    for (std::size_t page = 0; page < reversed.size(); ++page) {
      EXPECT_TRUE(reversed[page] == inOrder[c.sheets[page] - 1])
          << "page " << page + 1 << " is not sheet " << c.sheets[page];
    }
  }
  print(false, 1, true);  // the dialog keeps its choices: leave it as it was
}

// A window's print asks black ink on every kind of queue, whatever the description offers or
// leaves out: colour only where the user picks it, in the dialog or in the Properties.
TEST_F(RealPrinting, BlackInkUnlessColourIsPicked) {
  TestSession::UseSystemPrintDialog();
  const auto pickColour = [](QPrintDialog& dialog) {
    auto* colour = dialog.findChild<QRadioButton*>(QStringLiteral("color"));
    ASSERT_NE(colour, nullptr);
    colour->setChecked(true);
  };
  const auto pickColourModel = [](QPrintDialog& dialog) {
    InProperties(dialog, [](QDialog& properties) { PickInProperties(properties, "Color"); });
  };
  const struct {
    const char* name;
    const char* queue;
    std::function<void(QPrintDialog&)> choose;
    const char* colorMode;
  } cases[] = {
      {"generic PWG raster", PrivateCups::kGenericPwgQueue, {}, "monochrome"},
      {"generic PWG raster, colour picked", PrivateCups::kGenericPwgQueue, pickColour, "color"},
      {"generic PWG raster again", PrivateCups::kGenericPwgQueue, {}, "monochrome"},
      {"generic PostScript", PrivateCups::kGenericPostScriptQueue, {}, "monochrome"},
      {"generic PostScript, colour picked", PrivateCups::kGenericPostScriptQueue, pickColour,
       "color"},
      {"colour models, colour their default", PrivateCups::kRaster600Queue, {}, "monochrome"},
      {"colour models, colour picked in the Properties", PrivateCups::kRaster600Queue,
       pickColourModel, "color"},
      {"print quality only, grey", PrivateCups::kQualityQueue, {}, "monochrome"},
      {"exact A4, black and white", PrivateCups::kExactA4Queue300, {}, "monochrome"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEarlierJobs();
    ActInDialogWhenShown([&](QPrintDialog& dialog) {
      ChoosePrinter(dialog, c.queue);
      if (c.choose) {
        c.choose(dialog);
      }
    });
    ClickPrint(TSheet::Calibration);
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].queue, c.queue);
    EXPECT_EQ(jobs[0].colorMode, c.colorMode);
  }
}

}  // namespace
