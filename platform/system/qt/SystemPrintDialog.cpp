// The print dialog on the one printer: printer, copies and collation, Qt's PDF-file destination,
// reverse order, sides, colour, and in the printer's Properties the paper and the printer's own
// options. Not offered, since a sheet always prints whole, upright and true to size: page
// ranges, a selection, the current page, the page set, margins (the printer's printable area
// decides them), orientation, pages per sheet, and the printer's own options that the program
// holds back (CupsOptions.h).

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <algorithm>
#include <cstring>

#include <cups/ppd.h>

#include "CupsOptions.h"
#include "SystemPrinter.h"

namespace {

// Qt's own dialog still offers "Pages from" and the page set with the page-range option off;
// the sheets always print whole, so the print range is not offered at all.
class WholeSheetsPrintDialog : public QPrintDialog {
 public:
  WholeSheetsPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {}

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
    if (visible && printers != nullptr && !following_) {
      // Qt keeps the sides of the printer chosen before; the dialog shows the new printer's
      // own, or those saved for its instance ("Office/duplex"), and prints what it shows.
      following_ = true;
      connect(printers, &QComboBox::currentTextChanged, this, &WholeSheetsPrintDialog::ShowSides);
    }
    if (QWidget* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
      range->setEnabled(false);
      range->setVisible(false);
    }
  }

 private:
  void ShowSides(const QString& printer) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull()) {
      return;  // the PDF file
    }
    const char* choice = "noDuplex";
    switch (info.defaultDuplexMode()) {
      case QPrinter::DuplexLongSide:
        choice = "duplexLong";
        break;
      case QPrinter::DuplexShortSide:
        choice = "duplexShort";
        break;
      default:
        break;
    }
    if (auto* button = findChild<QRadioButton*>(QLatin1String(choice))) {
      if (button->isEnabled()) {
        button->setChecked(true);
      }
    }
  }

  bool following_ = false;
};

// Qt makes the printer's Properties dialog when it is first asked for, and shows it modally from
// inside the print dialog: its page set-up is trimmed whenever it is shown.
class PropertiesTrimmer : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      if (auto* pageSetup = watched->findChild<QWidget*>(QStringLiteral("pageSetup"))) {
        for (const char* name : {"groupBox", "groupBox_3", "pagesPerSheetButtonGroup"}) {
          if (auto* box = pageSetup->findChild<QWidget*>(QLatin1String(name))) {
            box->setEnabled(false);
            box->setVisible(false);
          }
        }
      }
      if (auto* printerOptions =
              watched->findChild<QWidget*>(QStringLiteral("cupsPropertiesPage"))) {
        HideHeldBackOptions(*printerOptions);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The printer description's own options, one row each: those that the program sets itself or
  // holds back (a "fit to page" of the printer, say) would be ignored, so their rows go.
  static void HideHeldBackOptions(QWidget& page) {
    for (QComboBox* choices : page.findChildren<QComboBox*>()) {
      const QVariant option = choices->property("_q_ppd_option");
      if (!option.isValid() || std::strcmp(option.metaType().name(), "const ppd_option_s*") != 0) {
        continue;
      }
      const auto* described = *static_cast<const ppd_option_t* const*>(option.constData());
      if (described == nullptr || !ReservedCupsOption(described->keyword)) {
        continue;
      }
      QWidget* row = choices->parentWidget();
      if (auto* form = qobject_cast<QFormLayout*>(row->parentWidget()->layout())) {
        form->setRowVisible(row, false);
      }
      choices->setEnabled(false);
    }
  }
};

}  // namespace

bool TSystemPrinter::ExecuteDialog(int& copies, bool& collate) {
  QPrinter& printer = Device();
  // The dialog offers the copies last confirmed; while jobs run the printer itself must print
  // each page once, since the program makes every copy.
  printer.setCopyCount(std::max(1, copies));
  printer.setCollateCopies(collate);
  WholeSheetsPrintDialog dialog(&printer, QApplication::activeWindow());
  printer.setPrintRange(QPrinter::AllPages);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  PropertiesTrimmer trimmer;
  qApp->installEventFilter(&trimmer);
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  qApp->removeEventFilter(&trimmer);
  if (confirmed) {
    copies = printer.copyCount();
    collate = printer.collateCopies();
  }
  printer.setCopyCount(1);
  return confirmed;
}
