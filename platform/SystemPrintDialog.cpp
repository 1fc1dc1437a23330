// The print dialog on the one printer: printer, copies and collation. Page ranges, a selection
// and the current page are not offered; Qt's PDF-file destination is.

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "SystemPrinter.h"

namespace {

// Qt's own dialog still offers "Pages from" and the page set with the page-range option off;
// the sheets always print whole, so the print range is not offered at all.
class WholeSheetsPrintDialog : public QPrintDialog {
 public:
  WholeSheetsPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {}

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (QWidget* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
      range->setEnabled(false);
      range->setVisible(false);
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
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  if (confirmed) {
    copies = printer.copyCount();
    collate = printer.collateCopies();
  }
  printer.setCopyCount(1);
  return confirmed;
}
