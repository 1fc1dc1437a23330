/*
 * Starts print jobs that are written to PDF files. Each job opens its own sink before the job
 * surface is made and takes it over, so a path that cannot be opened fails at the start of the
 * job. The first job uses the printer's file name as it stands and later ones get a numbered
 * variant.
 */
#include "PdfFileTarget.h"

#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>

#include "PdfJobSurface.h"

namespace {

// QSaveFile writes beside the file and renames into place on commit; without a commit the
// temporary file goes and an existing file is left as it was.
class FileSink : public TPdfSink {
 public:
  explicit FileSink(const QString& fileName) : file_(fileName) {
    // Without the fallback, open fails where no temporary file can be made, instead of writing
    // straight over a file that Discard could not bring back.
    file_.setDirectWriteFallback(false);
    if (!file_.open(QIODevice::WriteOnly)) {
      throw EPrinterError("Cannot write the PDF file \"" + Name() +
                          "\": " + file_.errorString().toStdString() + ".");
    }
  }

  QIODevice& Device() override { return file_; }

  void Deliver() override {
    if (!file_.commit()) {
      throw EPrinterError("Cannot write the PDF file \"" + Name() +
                          "\": " + file_.errorString().toStdString() + ".");
    }
  }

  void Discard() noexcept override { file_.cancelWriting(); }

  std::string Where() const override { return "the file \"" + Name() + "\""; }

 private:
  std::string Name() const { return file_.fileName().toStdString(); }

  QSaveFile file_;
};

}  // namespace

// Job 2 of "out.pdf" gives "out-2.pdf". Without a suffix, or with nothing before it, the number
// goes last: ".pdf" gives ".pdf-2".
QString NumberedFileName(const QString& fileName, int job) {
  if (job <= 1) {
    return fileName;
  }
  const QFileInfo info(fileName);
  const QString number = QLatin1Char('-') + QString::number(job);
  const QString suffix = info.suffix();
  if (suffix.isEmpty() || info.completeBaseName().isEmpty()) {
    return fileName + number;
  }
  return fileName.left(fileName.size() - suffix.size() - 1) + number + QLatin1Char('.') + suffix;
}

std::unique_ptr<TSurface> TPdfFileTarget::StartJob(const std::string& title) {
  const QString fileName = printer_.outputFileName();
  if (fileName.isEmpty()) {
    throw EPrinterError(
        "No printer is chosen: choose a printer or a PDF file in the print dialog.");
  }
  auto sink = std::make_unique<FileSink>(NumberedFileName(fileName, jobs_ + 1));
  // Counted only once the sink is open, so a failed open does not use up a number.
  ++jobs_;
  return std::make_unique<TPdfJobSurface>(title, printer_.pageLayout(), printer_.resolution(),
                                          std::move(sink));
}
