// The print dialog on the one printer: printer, copies and collation. Page ranges, a selection
// and the current page are not offered; Qt's PDF-file destination is.

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "SystemPrinter.h"

bool TSystemPrinter::ExecuteDialog(int& copies, bool& collate) {
  QPrinter& printer = Device();
  // The dialog offers the copies last confirmed; while jobs run the printer itself must print
  // each page once, since the program makes every copy.
  printer.setCopyCount(std::max(1, copies));
  printer.setCollateCopies(collate);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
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
