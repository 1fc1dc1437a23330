#pragma once
// Internal to the platform: the one Qt printer that the print dialog configures, and the jobs
// for the printer chosen there: a CUPS queue, or Qt's PDF-file destination. The Qt printer is
// made on first use, by the first print command.

#include <memory>
#include <string>

#include "PrintingService.h"

class QPrinter;

class TQtPrintingService : public TPrintingService {
 public:
  TQtPrintingService();
  ~TQtPrintingService() override;
  TQtPrintingService(const TQtPrintingService&) = delete;
  TQtPrintingService& operator=(const TQtPrintingService&) = delete;

  static TQtPrintingService* Instance();
  QPrinter& Device();
  // Whether the Qt printer has been made (and so the print server been asked).
  bool Made() const;

  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  void BeginCommand() override;
  bool ExecuteDialog(int& copies, bool& collate) override;
  TChosenPage ChooseQueue(const TQueueChoice& choice) override;  // ChooseQueue.cpp
  TChosenPage ChosenPage() override;
  bool HeldBackOption(const std::string& name) const override;

 private:
  struct Impl;
  Impl& Make();
  std::unique_ptr<Impl> impl_;
  // The queue whose paper the printer holds: the one confirmed in the dialog. Another queue
  // (the start's default, or one set on the printer directly) prints on its own default paper.
  std::string paperQueue_;
};
