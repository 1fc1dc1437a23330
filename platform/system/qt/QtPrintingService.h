#pragma once
// Internal to the platform: the one Qt printer that the print dialog configures, and the jobs
// for the printer chosen there: a CUPS queue, or Qt's PDF-file destination. The Qt printer is
// made on first use, by the first print command. A queue chosen without the dialog (ChooseQueue)
// is asked of CUPS alone.

#include <memory>
#include <string>
#include <vector>

#include "CupsJobSettings.h"
#include "CupsQueues.h"
#include "PrintingService.h"

class QPrinter;

class TQtPrintingService : public TPrintingService {
 public:
  // The printing system through cups: libcups's own, or the tests' stand-in.
  explicit TQtPrintingService(TCupsQueues& cups = LibcupsQueues());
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
  TCupsQueues& cups_;
  std::unique_ptr<Impl> impl_;
  // The queue chosen by ChooseQueue, without the dialog or Qt's printer; none once the dialog
  // has chosen.
  struct TChosenQueue;
  std::unique_ptr<TChosenQueue> chosen_;
  void UseChosenQueue(TCupsJobSettings settings);
  std::vector<std::string> ChosenQueueSides();  // the ways the chosen queue prints
  void ForgetChosenQueue();
  // The queue whose paper the printer holds: the one confirmed in the dialog. Another queue
  // (the start's default, or one set on the printer directly) prints on its own default paper.
  std::string paperQueue_;
};
