#pragma once
// Internal to the platform: the CUPS options of one job.

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>
#include <string>
#include <vector>

struct TCupsOption {
  std::string Name;
  std::string Value;
  bool operator==(const TCupsOption&) const = default;
};

// The options the print dialog chose (name, value, name, value ...), less those that would make
// the printing system copy, collate, select or scale the pages, then the page size and sides,
// one copy and no scaling: the program makes every copy itself, and a sheet is true to size.
std::vector<TCupsOption> CupsJobOptions(const QStringList& dialogOptions, const QPageLayout& layout,
                                        QPrinter::DuplexMode duplex);

// The same from the printer that the print dialog configured.
std::vector<TCupsOption> CupsJobOptions(QPrinter& printer);
