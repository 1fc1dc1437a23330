#pragma once
// Internal to the platform: the one Qt printer that the print dialog configures and the
// target that sends finished jobs to it.

#include <memory>

#include "Surface.h"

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
  // Runs the print dialog on the printer, starting from copies and collate; on confirmation
  // they hold the user's choice.
  bool ExecuteDialog(int& copies, bool& collate);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
