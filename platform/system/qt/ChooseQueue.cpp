// The printer chosen without the dialog (korvane-export --print): the Qt printer set as the
// dialog and its Properties would set it, so that the jobs that follow go the dialog's way.

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "CupsDescription.h"
#include "CupsDestination.h"
#include "CupsOptions.h"
#include "CupsTarget.h"
#include "PrinterError.h"
#include "QtPrintingService.h"
#include "QuotedFileName.h"

namespace {

QPrinter::DuplexMode Duplex(const std::string& sides, QPrinter::DuplexMode otherwise) {
  if (sides == "one-sided") {
    return QPrinter::DuplexNone;
  }
  if (sides == "two-sided-long-edge") {
    return QPrinter::DuplexLongSide;
  }
  if (sides == "two-sided-short-edge") {
    return QPrinter::DuplexShortSide;
  }
  return otherwise;
}

// The sides the command line asked for, as it wrote them.
std::string SidesAsked(const TQueueChoice& choice) {
  std::string sides;
  for (const auto& [name, value] : choice.Options) {
    sides = name == "sides" ? value : sides;
  }
  return sides;
}

}  // namespace

TChosenPage TQtPrintingService::ChooseQueue(const TQueueChoice& choice) {
  QPrinter& printer = Device();
  std::string queue = choice.Queue;
  if (queue.empty()) {
    // The dialog opens on the printing system's default destination.
    queue = QPrinterInfo::defaultPrinterName().toStdString();
    if (queue.empty()) {
      throw EPrinterError("Cannot print on the default printer: the printing system has none.");
    }
  }
  printer.setOutputFileName({});
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(QString::fromStdString(queue));
  if (printer.printerName().toStdString() != queue) {
    // The printing system's own words when the queue is missing or it cannot be reached.
    CheckDestination(queue);
    throw EPrinterError("Cannot print on the printer " + QuotedFileName(queue) +
                        ": the printing system has no such printer.");
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(queue));
  QPrinter::DuplexMode duplex = info.defaultDuplexMode();
  printer.setColorMode(QPrinter::GrayScale);
  QStringList options;
  for (const auto& [name, value] : choice.Options) {
    // The sides and the colour are the dialog's own controls, not options it passes on.
    if (name == "sides") {
      duplex = Duplex(value, duplex);
    } else if ((name == "print-color-mode" && value == "color") ||
               (name == "ColorModel" && !BlackInkRank(value.c_str()))) {
      // Colour is what the user picks, by IPP's word or as a colour model of the description.
      printer.setColorMode(QPrinter::Color);
    }
    // The printer description's word for it, which the page's dots follow.
    const std::string option = name == "printer-resolution" ? "Resolution" : name;
    options << QString::fromStdString(option) << QString::fromStdString(value);
  }
  // Qt keeps only the duplex modes the description offers: another would go one-sided, unasked.
  if (duplex != QPrinter::DuplexNone && duplex != info.defaultDuplexMode() &&
      !info.supportedDuplexModes().contains(duplex)) {
    throw EPrinterError("Cannot print on the printer " + QuotedFileName(queue) +
                        ": it does not print \"" + SidesAsked(choice) + "\".");
  }
  printer.setDuplex(duplex);
  printer.setPageOrder(QPrinter::FirstPageFirst);
  printer.setCopyCount(1);
  if (choice.Paper.empty()) {
    printer.setPageSize(info.defaultPageSize());
  } else {
    printer.setPageSize(QPageSize(choice.Paper == "Letter" ? QPageSize::Letter : QPageSize::A4));
  }
  printer.setPageOrientation(QPageLayout::Portrait);
  SetDialogCupsOptions(printer, options);
  // The paper is chosen here as the dialog chooses it: the jobs keep it.
  paperQueue_ = printer.printerName().toStdString();

  return ChosenPage();
}

bool TQtPrintingService::HeldBackOption(const std::string& name) const {
  return ReservedCupsOption(name);
}
