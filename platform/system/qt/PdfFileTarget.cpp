#include "PdfFileTarget.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "PdfActualSize.h"
#include "PdfJobSurface.h"
#include "StagedFiles.h"

namespace {

// Written under a temporary name beside the file and put in place when the job ended well, by
// the same rules as the exporter's files: links followed, modes kept, only regular files
// replaced; without that, the temporary file goes and an existing file is left as it was.
class FileSink : public TPdfSink {
 public:
  explicit FileSink(const QString& fileName) : name_(QFile::encodeName(fileName).toStdString()) {
    TDestination destination;
    const std::string problem = CheckDestination(name_, destination);
    if (!problem.empty()) {
      throw EPrinterError("Cannot write the PDF file " + QuotedFileName(name_) + ": it " + problem +
                          ".");
    }
    staged_ = std::make_unique<TStagedFile>(destination);
    if (!file_.open(staged_->Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
      throw EPrinterError("Cannot write the PDF file " + QuotedFileName(name_) + ": " +
                          file_.errorString().toStdString() + ".");
    }
    buffer_.open(QIODevice::WriteOnly);
  }

  // The document is gathered in memory: its catalogue is updated once it is complete.
  QIODevice& Device() override { return buffer_; }

  void Deliver() override {
    buffer_.close();
    bytes_.append(QByteArray::fromStdString(ActualSizeUpdate(bytes_.toStdString())));
    if (file_.write(bytes_) != bytes_.size() || !file_.flush() ||
        file_.error() != QFileDevice::NoError) {
      const std::string reason = file_.errorString().toStdString();
      Discard();
      throw EPrinterError("Cannot write the PDF file " + QuotedFileName(name_) + ": " + reason +
                          ".");
    }
    file_.close();
    PlaceAll({staged_.get()});
  }

  void Discard() noexcept override {
    buffer_.close();
    bytes_.clear();
    file_.close();
    staged_.reset();
  }

  std::string Where() const override { return "the file " + QuotedFileName(name_); }

 private:
  std::string name_;
  std::unique_ptr<TStagedFile> staged_;
  QFile file_;
  QByteArray bytes_;
  QBuffer buffer_{&bytes_};
};

}  // namespace

QString NumberedFileName(const QString& fileName, int job) {
  if (job <= 1) {
    return fileName;
  }
  const QFileInfo info(fileName);
  const QString number = QLatin1Char('-') + QString::number(job);
  const QString suffix = info.suffix();
  // With no suffix, or nothing before it, the number goes at the very end: "plan" becomes "plan-2"
  // and ".pdf" becomes ".pdf-2".
  if (suffix.isEmpty() || info.completeBaseName().isEmpty()) {
    return fileName + number;
  }
  // Only the last suffix moves behind the number: for "plan.pdf" and job 2, 8 - 3 - 1 keeps the 4
  // characters "plan", giving "plan-2.pdf".
  return fileName.left(fileName.size() - suffix.size() - 1) + number + QLatin1Char('.') + suffix;
}

std::unique_ptr<TSurface> TPdfFileTarget::StartJob(const std::string& title) {
  const QString fileName = printer_.outputFileName();
  if (fileName.isEmpty()) {
    throw EPrinterError(
        "No printer is chosen: choose a printer or a PDF file in the print dialog.");
  }
  auto sink = std::make_unique<FileSink>(NumberedFileName(fileName, jobs_ + 1));
  // Counted only once the sink is open, so a job refused there does not use up a number.
  ++jobs_;
  return std::make_unique<TPdfJobSurface>(title, printer_.pageLayout(), printer_.resolution(),
                                          std::move(sink));
}
