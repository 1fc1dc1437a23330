#pragma once
// Internal to the platform: jobs written as PDF files, where Qt's PDF-file destination of the
// print dialog points. Each file is written under a temporary name beside it and put in place when
// its job ended well (see StagedFiles.h for links, modes and what is refused); the jobs of one
// print command are numbered.

#include <QString>

#include "PrintTarget.h"

class QPrinter;

// The file of the job-th job of a command: name.pdf, then name-2.pdf, name-3.pdf ...
QString NumberedFileName(const QString& fileName, int job);

class TPdfFileTarget : public TPrintTarget {
 public:
  // The file name, page layout and resolution are the printer's at the start of each job.
  explicit TPdfFileTarget(QPrinter& printer) : printer_(printer) {}
  std::unique_ptr<TSurface> StartJob(const std::string& title) override;
  void BeginCommand() override { jobs_ = 0; }

 private:
  QPrinter& printer_;
  int jobs_ = 0;
};
