#pragma once
// Internal to the platform: the CUPS options of one job.

#include <QPrinter>
#include <QStringList>
#include <string>
#include <vector>

#include "CupsJobSettings.h"
#include "CupsPage.h"

struct TCupsOption {
  std::string Name;
  std::string Value;
  bool operator==(const TCupsOption&) const = default;
};

// Whether the program sets this option itself, or holds it back because it would make the
// printing system copy, collate, select, reorder, turn or scale the pages.
bool ReservedCupsOption(const std::string& name);

// The options the print dialog chose (name, value, name, value ...), less those that would make
// the printing system copy, collate, select or scale the pages, then the paper (media) and
// sides, one copy and no scaling: the program makes every copy itself, and a sheet is true to
// size.
std::vector<TCupsOption> CupsJobOptions(const QStringList& dialogOptions, const std::string& media,
                                        const std::string& sides);

// IPP's name for a duplex mode of the Qt printer, for an upright page.
std::string DuplexSides(QPrinter::DuplexMode duplex);

// The job settings as the print dialog and its Properties left them on the Qt printer.
TCupsJobSettings PrinterJobSettings(QPrinter& printer);

class TPrinterJobSettings : public TCupsJobSettingsSource {
 public:
  explicit TPrinterJobSettings(QPrinter& printer) : printer_(printer) {}
  TCupsJobSettings JobSettings() override { return PrinterJobSettings(printer_); }

 private:
  QPrinter& printer_;
};

// The options that the print dialog and its Properties set on the printer (name, value ...).
QStringList DialogCupsOptions(QPrinter& printer);
// Sets them as the dialog does, for a printer chosen without it.
void SetDialogCupsOptions(QPrinter& printer, const QStringList& options);
// The value the dialog chose for one of them; empty when it chose none.
std::string DialogCupsOption(const QStringList& dialogOptions, const std::string& name);
// What the dialog chose that decides the printer's dots: its Resolution, and its print quality
// (cupsPrintQuality, else IPP's print-quality).
TChosenDots DialogChosenDots(const QStringList& dialogOptions);
