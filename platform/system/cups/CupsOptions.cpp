/*
 * Turns what the print dialog left on a QPrinter into the options of a CUPS job. The dialog's
 * choices travel as one flat list of name, value, name, value, kept in a property of the print
 * engine. PrinterJobSettings copies that list together with the queue, paper, sides and colour;
 * CupsJobOptions then filters it and adds the program's own options, while DialogCupsOption looks
 * up single choices in it.
 */
#include "CupsOptions.h"

#include <QPrintEngine>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "CupsResolution.h"

namespace {

// Where Qt's CUPS print engine keeps the options its print dialog set.
const auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options by which CUPS would copy, select, reorder, turn or scale pages, or that set the page
// size ours sets. The program reverses pages itself, so that a PDF file gets them reversed too.
constexpr std::string_view kReserved[] = {
    "copies",          "Collate",
    "collate",         "multiple-document-handling",
    "page-ranges",     "media",
    "PageSize",        "PageRegion",
    "print-scaling",   "fit-to-page",
    "fitplot",         "scaling",
    "natural-scaling", "ppi",
    "number-up",       "number-up-layout",
    "landscape",       "orientation-requested",
    "page-set",        "outputorder",
    "page-delivery",
};

// Overwrites a name already there, so each name goes into the job once, with the last value set.
void Set(std::vector<TCupsOption>& options, const std::string& name, const std::string& value) {
  for (TCupsOption& option : options) {
    if (option.Name == name) {
      option.Value = value;
      return;
    }
  }
  options.push_back({name, value});
}

}  // namespace

bool ReservedCupsOption(const std::string& name) {
  // The match is exact and minds case, hence both "Collate" and "collate" in the list.
  return std::find(std::begin(kReserved), std::end(kReserved), name) != std::end(kReserved);
}

std::vector<TCupsOption> CupsJobOptions(const QStringList& dialogOptions, const std::string& media,
                                        const std::string& sides) {
  std::vector<TCupsOption> options;
  // A last name without a value is left out.
  for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2) {
    const std::string name = dialogOptions[i].toStdString();
    if (!name.empty() && !ReservedCupsOption(name)) {
      Set(options, name, dialogOptions[i + 1].toStdString());
    }
  }
  // Set after the dialog's options so that these win: "sides" is not reserved, and one from the
  // dialog is replaced here.
  Set(options, "media", media);
  Set(options, "sides", sides);
  Set(options, "copies", "1");
  Set(options, "print-scaling", "none");
  return options;
}

std::string DuplexSides(QPrinter::DuplexMode duplex) {
  switch (duplex) {
    case QPrinter::DuplexNone:
      return kOneSided;
    case QPrinter::DuplexAuto:  // long edge: the pages are upright
    case QPrinter::DuplexLongSide:
      return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
      return "two-sided-short-edge";
  }
  return kOneSided;
}

TCupsJobSettings PrinterJobSettings(QPrinter& printer) {
  TCupsJobSettings settings;
  settings.Queue = printer.printerName().toStdString();
  const QPageSize paper = printer.pageLayout().pageSize();
  const QSizeF millimetres = paper.size(QPageSize::Millimeter);
  const QSizeF points = paper.size(QPageSize::Point);
  // Rounded, not cut off, to hundredths of a millimetre: 210 mm gives 21000. The page size leaves
  // out the layout's orientation.
  settings.Paper = {
      paper.key().toStdString(), static_cast<int>(std::lround(millimetres.width() * 100)),
      static_cast<int>(std::lround(millimetres.height() * 100)), points.width(), points.height()};
  settings.Sides = DuplexSides(printer.duplex());
  settings.Colour = printer.colorMode() == QPrinter::Color;
  settings.DialogOptions = DialogCupsOptions(printer);
  return settings;
}

QStringList DialogCupsOptions(QPrinter& printer) {
  // A property that was never set reads as an empty list.
  return printer.printEngine()->property(kCupsOptionsProperty).toStringList();
}

void SetDialogCupsOptions(QPrinter& printer, const QStringList& options) {
  printer.printEngine()->setProperty(kCupsOptionsProperty, options);
}

std::string DialogCupsOption(const QStringList& dialogOptions, const std::string& name) {
  std::string value;
  // Runs to the end, so the last of several equal names wins, as in CupsJobOptions.
  for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2) {
    if (dialogOptions[i].toStdString() == name) {
      value = dialogOptions[i + 1].toStdString();
    }
  }
  return value;
}

TChosenDots DialogChosenDots(const QStringList& dialogOptions) {
  TChosenDots chosen;
  chosen.Resolution = DialogCupsOption(dialogOptions, "Resolution");
  // The order is the precedence: print-quality counts only where cupsPrintQuality gave nothing. A
  // print-quality of "5" becomes "High", while "7" stays "7".
  for (const char* name : {"cupsPrintQuality", "print-quality"}) {
    const std::string value = DialogCupsOption(dialogOptions, name);
    if (chosen.Quality.empty() && !value.empty()) {
      chosen.Quality = PrintQualityChoice(name, value);
      if (chosen.Quality.empty()) {
        // Not a quality at all: the description is asked for it by that name, and has none.
        chosen.Quality = value;
      }
    }
  }
  return chosen;
}
