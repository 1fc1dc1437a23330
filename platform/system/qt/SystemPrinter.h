#pragma once
// Internal to the platform: the one Qt printer that the print dialog configures and the
// target that sends finished jobs to it. Both are made on first use, by the first print command.

#include <memory>

#include "PrintTarget.h"

class QPrinter;

class TSystemPrinter {
 public:
  TSystemPrinter();
  ~TSystemPrinter();
  TSystemPrinter(const TSystemPrinter&) = delete;
  TSystemPrinter& operator=(const TSystemPrinter&) = delete;

  static TSystemPrinter* Instance();
  QPrinter& Device();
  TPrintTarget& Target();
  // Whether the Qt printer has been made (and so the print server been asked).
  bool Made() const;
  // Runs the print dialog on the printer, starting from copies and collate; on confirmation
  // they hold the user's choice.
  bool ExecuteDialog(int& copies, bool& collate);

 private:
  struct Impl;
  Impl& Make();
  std::unique_ptr<Impl> impl_;
};
