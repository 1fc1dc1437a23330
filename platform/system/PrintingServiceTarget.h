#pragma once
// The printer object's target in front of the printing service, which it makes on the first
// print command.

#include <memory>
#include <string>

#include "PrintingService.h"

// While one lives, it is the printer object's target and the print dialog's runner: the print
// dialog is the system's dialog on the one Qt printer, and jobs go to the printer chosen there.
// Nothing of the printing system is made or touched before the first print command.
class TPrintingServiceTarget : public TPrintTarget {
 public:
  // With the printers linked into the program and made at once (the tests reach the one Qt
  // printer through them); the Qt printer itself is still made on the first print command.
  TPrintingServiceTarget();
  // With the printers that make gives on the first print command (the program loads them then).
  explicit TPrintingServiceTarget(TPrintingServiceFactory make);
  ~TPrintingServiceTarget() override;
  TPrintingServiceTarget(const TPrintingServiceTarget&) = delete;
  TPrintingServiceTarget& operator=(const TPrintingServiceTarget&) = delete;

  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  void BeginCommand() override;
  bool ExecuteDialog(int& copies, bool& collate);

 private:
  TPrintingService& Printers();

  TPrintingServiceFactory make_;
  std::unique_ptr<TPrintingService> printers_;
};
