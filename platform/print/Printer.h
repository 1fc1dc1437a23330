#pragma once
// The printer object: the jobs of a print command, one at a time, drawn on its canvas.

#include <memory>
#include <string>

#include "Canvas.h"
#include "PrintTarget.h"

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // Opens a job named Title with its first page. Refused while a job is open.
  void BeginDoc();
  void NewPage();
  // Ends the job and hands it to the printing system.
  void EndDoc();
  // Abandons the open job: nothing of it is printed or left behind.
  void Abort() noexcept;
  bool Printing() const { return surface_ != nullptr; }
  int PageNumber() const { return pageNumber_; }
  TCanvas* Canvas() { return &canvas_; }

  // Where the jobs go: set by whoever starts the program (the system's printers,
  // PrintingService.h), the exporter or a test; without one no job can begin.
  void SetTarget(TPrintTarget* target) { target_ = target; }
  TPrintTarget* Target() const { return target_; }

 private:
  std::string title_;
  TCanvas canvas_;
  std::unique_ptr<TSurface> surface_;
  TPrintTarget* target_ = nullptr;
  int pageNumber_ = 0;
};

// The global printer object of the windows.
TPrinter* Printer();
