#include "CupsTarget.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>
#include <cmath>
#include <utility>

#include "CupsDestination.h"
#include "CupsHandOver.h"
#include "PdfJobSurface.h"
#include "SignalCleanup.h"

namespace {

class CupsSink : public TPdfSink {
 public:
  explicit CupsSink(TCupsRequest request)
      : request_(std::move(request)), file_(QDir::tempPath() + "/korvane-XXXXXX.pdf") {
    // The handlers that remove it are there before the file is, and a signal waits until it
    // is registered with them.
    const TSignalsHeld held;
    if (!file_.open()) {
      throw EPrinterError("Cannot make a temporary file for the printer \"" + request_.Queue +
                          "\": " + file_.errorString().toStdString() + ".");
    }
    request_.File = file_.fileName().toStdString();
    removedOnSignal_ = std::make_unique<TRemovedOnSignal>(request_.File);
  }

  ~CupsSink() override { file_.remove(); }

  QIODevice& Device() override { return file_; }

  void Deliver() override {
    const bool written = file_.flush() && file_.error() == QFileDevice::NoError;
    const std::string reason = file_.errorString().toStdString();
    file_.close();
    if (!written) {
      throw EPrinterError("Cannot write the temporary file of the print job \"" + request_.Title +
                          "\" for the printer \"" + request_.Queue + "\": " + reason + ".");
    }
    SendToCups(request_);
    file_.remove();
  }

  void Discard() noexcept override { file_.remove(); }

  std::string Where() const override { return "the printer \"" + request_.Queue + "\""; }

 private:
  TCupsRequest request_;
  QTemporaryFile file_;
  std::unique_ptr<TRemovedOnSignal> removedOnSignal_;  // a killed program leaves no PDF behind
};

TDestinationPaper Paper(const QPageSize& size) {
  const QSizeF millimetres = size.size(QPageSize::Millimeter);
  return {size.key().toStdString(), static_cast<int>(std::lround(millimetres.width() * 100)),
          static_cast<int>(std::lround(millimetres.height() * 100))};
}

}  // namespace

QPageLayout PrintableLayout(const QPageSize& paper, const TPrintableMargins& margins) {
  // Upright: a sheet is drawn as it lies on the printer's paper.
  const QMarginsF millimetres(margins.Left / 100.0, margins.Top / 100.0, margins.Right / 100.0,
                              margins.Bottom / 100.0);
  return QPageLayout(paper, QPageLayout::Portrait, millimetres, QPageLayout::Millimeter);
}

TCupsTarget::TCupsTarget(QPrinter& printer, std::string queue)
    : printer_(printer), queue_(std::move(queue)) {}

std::unique_ptr<TSurface> TCupsTarget::StartJob(const std::string& title) {
  TCupsRequest request;
  request.Queue = queue_.empty() ? printer_.printerName().toStdString() : queue_;
  if (request.Queue.empty()) {
    throw EPrinterError(
        "No printer is chosen: choose a printer or a PDF file in the print dialog.");
  }
  request.Title = title;
  const QStringList dialogOptions = DialogCupsOptions(printer_);
  // Asked afresh for every job: the printer, its paper or its resolution may have changed in
  // the dialog since the last one.
  const QPageSize paper = printer_.pageLayout().pageSize();
  const TDestinationPage page =
      DestinationPage(request.Queue, DialogCupsOption(dialogOptions, "Resolution"), Paper(paper));
  const QPageLayout layout = PrintableLayout(paper, page.Margins);
  request.Options = CupsJobOptions(dialogOptions, layout, printer_.duplex());
  if (DialogCupsOption(dialogOptions, "print-color-mode").empty()) {
    request.Options.push_back(
        {"print-color-mode", printer_.colorMode() == QPrinter::Color ? "color" : "monochrome"});
  }
  auto sink = std::make_unique<CupsSink>(std::move(request));
  return std::make_unique<TPdfJobSurface>(title, layout, page.DotsPerInch, std::move(sink));
}
