/*
 * Lays out the calibration controls and turns the two measured lengths into whole hundredths of a
 * millimetre. It connects no button itself: the owner reaches the buttons through the accessors,
 * and calls SetPrinted after a test print to make the measured pair available.
 */
#include "CalibrationPanel.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ResolutionCommand.h"

namespace {

QDoubleSpinBox* Millimetres(const QString& name) {
  auto* box = new QDoubleSpinBox;
  // The order counts: Qt rounds the range to the decimals in force, and its default maximum of
  // 99.99 would cut the starting 100.0 short.
  box->setDecimals(2);
  box->setRange(kShortestMeasure / 100.0, kLongestMeasure / 100.0);
  box->setSingleStep(0.1);
  box->setValue(100.0);
  box->setSuffix(QObject::tr(" mm"));
  box->setAccessibleName(name);
  return box;
}

}  // namespace

CalibrationPanel::CalibrationPanel(QWidget* parent)
    : QGroupBox(tr("Resolution from a test print"), parent) {
  print_ = new QPushButton(tr("Print &test square..."));
  print_->setToolTip(
      tr("Prints the 100 mm calibration square on the printer you choose, at the "
         "resolution pair above."));
  printed_ = new QLabel(tr("No test square printed yet."));
  printed_->setWordWrap(true);
  across_ = Millimetres(tr("Measured across"));
  down_ = Millimetres(tr("Measured down"));
  use_ = new QPushButton(tr("&Use measured pair"));
  // Stays disabled until SetPrinted is called.
  use_->setEnabled(false);
  use_->setToolTip(tr("Sets the resolution pair that makes the square measure 100 mm."));

  auto* form = new QFormLayout(this);
  form->addRow(print_);
  form->addRow(printed_);
  auto* acrossLabel = new QLabel(tr("Measured &across"));
  // The buddy makes the label's Alt shortcut move the focus to the field.
  acrossLabel->setBuddy(across_);
  form->addRow(acrossLabel, across_);
  auto* downLabel = new QLabel(tr("Measured &down"));
  downLabel->setBuddy(down_);
  form->addRow(downLabel, down_);
  form->addRow(use_);
}

void CalibrationPanel::SetPrinted(const QString& what) {
  printed_->setText(what);
  use_->setEnabled(true);
}

int CalibrationPanel::Across() const {
  // Rounded because a value such as 100.37 has no exact binary form: times 100 it may fall just
  // under 10037, and truncation would give 10036.
  return qRound(across_->value() * 100);
}

int CalibrationPanel::Down() const {
  return qRound(down_->value() * 100);
}
