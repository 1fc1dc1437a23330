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
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "CupsDescription.h"
#include "CupsOptions.h"
#include "QtPrintingService.h"

namespace {

// The printer's Properties, which Qt makes anew for each printer chosen in the dialog.
QDialog* PrinterProperties(QPrintDialog& dialog) {
  for (QDialog* properties : dialog.findChildren<QDialog*>()) {
    if (std::strcmp(properties->metaObject()->className(), "QPrintPropertiesDialog") == 0) {
      return properties;
    }
  }
  return nullptr;
}

// The description's option on its row of the Properties.
std::optional<TDescribedOption> DescribedOption(const QComboBox& choices) {
  const QVariant option = choices.property("_q_ppd_option");
  if (!option.isValid() || std::strcmp(option.metaType().name(), "const ppd_option_s*") != 0) {
    return std::nullopt;
  }
  return ReadDescribedOption(*static_cast<const void* const*>(option.constData()));
}

// Set on the printer's Properties once they have been shown, started at black ink.
constexpr char kShownInBlack[] = "korvane_shown_in_black";

// The Properties' row of the description's colour models, where it offers more than one.
QComboBox* ColourModels(QWidget& properties) {
  for (QComboBox* choices : properties.findChildren<QComboBox*>()) {
    const std::optional<TDescribedOption> described = DescribedOption(*choices);
    if (described && described->Keyword == "ColorModel") {
      return choices;
    }
  }
  return nullptr;
}

// The description's choice that a row shows (its items hold the choices' places).
std::string ShownChoice(const QComboBox& choices) {
  const std::optional<TDescribedOption> described = DescribedOption(choices);
  const int index = choices.currentData().toInt();
  if (!described || index < 0 || index >= static_cast<int>(described->Choices.size())) {
    return "";
  }
  return described->Choices[static_cast<std::size_t>(index)];
}

// On a printer that leaves colour to its description, Qt takes the colour from the Properties'
// colour model, which starts at the description's default (colour, on most colour printers):
// when first shown they start at its blackest choice instead, and colour is what the user picks
// there.
void StartInBlackInk(QWidget& properties) {
  if (properties.property(kShownInBlack).toBool()) {
    return;
  }
  properties.setProperty(kShownInBlack, true);
  QComboBox* models = ColourModels(properties);
  if (models == nullptr) {
    return;
  }
  const std::optional<TDescribedOption> described = DescribedOption(*models);
  int blackest = -1;
  int best = 0;
  for (int item = 0; item < models->count(); ++item) {
    const int index = models->itemData(item).toInt();
    if (!described || index < 0 || index >= static_cast<int>(described->Choices.size())) {
      continue;
    }
    const std::optional<int> rank =
        BlackInkRank(described->Choices[static_cast<std::size_t>(index)].c_str());
    if (rank && (blackest < 0 || *rank < best)) {
      blackest = item;
      best = *rank;
    }
  }
  if (blackest >= 0) {
    models->setCurrentIndex(blackest);
  }
}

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
      connect(printers, &QComboBox::currentTextChanged, this, &WholeSheetsPrintDialog::StartInGrey);
      StartInGrey();
    }
    if (QWidget* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
      range->setEnabled(false);
      range->setVisible(false);
    }
  }

 private:
  // Qt starts the colour at the printer's own default, colour on any colour printer whose
  // description has no colour models: each printer starts at black ink here, and colour is
  // what the user picks.
  void StartInGrey() {
    if (auto* grey = findChild<QRadioButton*>(QStringLiteral("grayscale"))) {
      if (grey->isEnabled()) {
        grey->setChecked(true);
      }
    }
  }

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
        StartInBlackInk(*static_cast<QWidget*>(watched));
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The printer description's own options, one row each: those that the program sets itself or
  // holds back (a "fit to page" of the printer, say) would be ignored, so their rows go.
  static void HideHeldBackOptions(QWidget& page) {
    for (QComboBox* choices : page.findChildren<QComboBox*>()) {
      const std::optional<TDescribedOption> described = DescribedOption(*choices);
      if (!described || !ReservedCupsOption(described->Keyword)) {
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

// The paper the printer's Properties show on confirmation: the one picked there, or the queue's
// own default, which they start from. Qt lets it go where the printable area's margins, taken to
// the dialog's units and back, come out a hair inside the printer's own (14.4 pt is 5.08 mm),
// and keeps the paper of the printer chosen before.
std::optional<QPageSize> PaperShownInProperties(QPrintDialog& dialog) {
  QDialog* properties = PrinterProperties(dialog);
  auto* paper = properties != nullptr
                    ? properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))
                    : nullptr;
  if (paper == nullptr) {
    return std::nullopt;
  }
  const QPageSize shown = paper->currentData().value<QPageSize>();
  return shown.isValid() ? std::optional<QPageSize>(shown) : std::nullopt;
}

}  // namespace

bool TQtPrintingService::ExecuteDialog(int& copies, bool& collate) {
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
    // The dialog's choice holds from now on, over a queue chosen without it.
    ForgetChosenQueue();
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty()) {
      if (const std::optional<QPageSize> paper = PaperShownInProperties(dialog)) {
        printer.setPageSize(*paper);
      }
      // Qt calls every colour model but one named "Gray" colour, also the default of
      // Properties never shown; black ink is any of the description's black or grey choices.
      QDialog* properties = PrinterProperties(dialog);
      if (const QComboBox* models = properties != nullptr ? ColourModels(*properties) : nullptr) {
        const bool picked = properties->property(kShownInBlack).toBool();
        printer.setColorMode(picked && !BlackInkRank(ShownChoice(*models).c_str())
                                 ? QPrinter::Color
                                 : QPrinter::GrayScale);
      } else if (const auto* grey = dialog.findChild<QRadioButton*>(QStringLiteral("grayscale"))) {
        // Without colour models Qt calls every such printer's job colour, whatever the dialog
        // shows: the dialog's own colour choice, which starts at grey, is the job's.
        printer.setColorMode(grey->isEnabled() && !grey->isChecked() ? QPrinter::Color
                                                                     : QPrinter::GrayScale);
      }
      paperQueue_ = printer.printerName().toStdString();
    }
    copies = printer.copyCount();
    collate = printer.collateCopies();
  }
  printer.setCopyCount(1);
  return confirmed;
}
