// The system's own print dialog, accepted from inside its modal loop as a person would accept
// it, in each tool window: what it offers, and the jobs that the choices made in it give.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTimer>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "RealPrinting.h"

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
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [=] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QPrintDialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) {
        continue;
      }
      timer->stop();
      timer->deleteLater();
      offered->shown = true;
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* copiesBox = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
      auto* collateBox = dialog->findChild<QCheckBox*>(QStringLiteral("collate"));
      if (printers == nullptr || copiesBox == nullptr || collateBox == nullptr) {
        ADD_FAILURE() << "the print dialog has no printer list, copies or collation";
        dialog->reject();
        return;
      }
      offered->printer = printers->currentText().toStdString();
      offered->copies = copiesBox->value();
      offered->collate = collateBox->isChecked();
      copiesBox->setValue(copies);
      collateBox->setChecked(collate);
      dialog->accept();
      return;
    }
  });
  timer->start();
}

struct DialogCase {
  const char* name;
  Tool tool;
  int copies;
  bool collate;
  int offeredCopies;  // the copies and collation last confirmed, whichever window it was in
  bool offeredCollate;
  std::size_t jobs;
  int pagesPerJob;
};

TEST_F(RealPrinting, RealPrintDialogAcceptedInEachWindow) {
  SetPrintDialogScript({});
  const DialogCase cases[] = {
      {"calibration, as offered at first", Tool::Calibration, 1, true, 1, true, 1, 1},
      {"altitude, 2 copies", Tool::Altitude, 2, true, 1, true, 2, 1},
      {"protractor, 2 copies uncollated", Tool::Azimuth, 2, false, 2, true, 1, 8},
      {"calibration again, 1 copy", Tool::Calibration, 1, true, 2, false, 1, 1},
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
      EXPECT_EQ(PrivateCups::PdfPages(PrivateCups::SentDocument(job.id)), c.pagesPerJob);
    }
  }
}

}  // namespace
