#include "PdfDocumentTarget.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <utility>

#include "ForwardingSurface.h"
#include "PainterSurface.h"

namespace {

// Qt's PDF pages are whole points: its A4 is 595 x 842 pt (209.90 x 297.04 mm), where A4 is
// 595.2756 x 841.8898. The page's box is made exact in place, its top edge kept at 842 where the
// drawing's top-left corner is; the new box has as many bytes, so no offset in the file moves.
void MakeA4PagesExact(QByteArray& document) {
  static const QByteArray qtBox = "/MediaBox [0 0 595.000000 842.000000]";
  static const QByteArray exactBox = "/MediaBox [0 0.110236 595.275591 842]";
  static_assert(sizeof("/MediaBox [0 0 595.000000 842.000000]") ==
                sizeof("/MediaBox [0 0.110236 595.275591 842]"));
  for (qsizetype at = document.indexOf(qtBox); at >= 0; at = document.indexOf(qtBox, at)) {
    document.replace(at, exactBox.size(), exactBox);
  }
}

// The one painter of the whole file: a PDF is complete only when its painter ends, so every job
// draws through this one. The document is built in memory and written out on Close.
class PdfPages final : public TPainterSurface {
 public:
  PdfPages(int dotsPerInch, TPaper paper, TPageOrigin origin)
      : paper_(paper), origin_(origin), buffer_(&bytes_), writer_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setCreator(QStringLiteral("Korvane"));
    writer_.setResolution(dotsPerInch);
    const QPageSize size(paper == TPaper::A4 ? QPageSize::A4 : QPageSize::Letter);
    writer_.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  }
  ~PdfPages() override { EndPainting(); }

  int PageCount() const { return pages_; }

  // Appends a page; the file's first page also names the document.
  void AddPage(const std::string& title) {
    if (pages_ == 0) {
      writer_.setTitle(QString::fromStdString(title));
      if (!BeginPainting(writer_)) {
        throw EPrinterError("Could not start drawing the PDF file.");
      }
      // The painter keeps its transformation from page to page.
      Painter().translate(origin_.Left, origin_.Top);
    } else {
      FlushShapes();
      if (!writer_.newPage()) {
        throw EPrinterError("Could not begin page " + std::to_string(pages_ + 1) +
                            " of the PDF file.");
      }
    }
    ++pages_;
  }

  // Ends the document and hands over its bytes.
  QByteArray End() {
    if (!EndPainting()) {
      throw EPrinterError("Could not finish the PDF file.");
    }
    buffer_.close();
    if (paper_ == TPaper::A4) {
      MakeA4PagesExact(bytes_);
    }
    return std::exchange(bytes_, QByteArray());
  }

  // Pages and the end of jobs are the document's business (AddPage, End), not a job's.
  void NewPage() override { AddPage({}); }
  void Finish() override {}
  void Abandon() noexcept override {}

 private:
  TPaper paper_;
  TPageOrigin origin_;
  QByteArray bytes_;
  QBuffer buffer_;
  QPdfWriter writer_;
  int pages_ = 0;
};

}  // namespace

struct TPdfDocumentTarget::Impl {
  Impl(std::string file, int dotsPerInch, TPaper paper, TPageOrigin origin)
      : path(std::move(file)), pages(dotsPerInch, paper, origin) {}
  std::string path;
  PdfPages pages;
  bool jobOpen = false;
  bool failed = false;  // a job was abandoned: its pages are in the document for good
  bool closed = false;
};

namespace {

// One job: its drawing goes straight into the shared document.
class PdfJob final : public TForwardingSurface {
 public:
  explicit PdfJob(TPdfDocumentTarget::Impl& document)
      : TForwardingSurface(document.pages), document_(document) {}

  void NewPage() override { document_.pages.AddPage({}); }
  void Finish() override { document_.jobOpen = false; }
  void Abandon() noexcept override {
    document_.jobOpen = false;
    document_.failed = true;
  }

 private:
  TPdfDocumentTarget::Impl& document_;
};

}  // namespace

TPdfDocumentTarget::TPdfDocumentTarget(std::string path, int dotsPerInch, TPaper paper,
                                       TPageOrigin origin)
    : impl_(std::make_unique<Impl>(std::move(path), dotsPerInch, paper, origin)) {}

TPdfDocumentTarget::~TPdfDocumentTarget() = default;

std::unique_ptr<TSurface> TPdfDocumentTarget::StartJob(const std::string& title) {
  Impl& d = *impl_;
  if (d.closed) {
    throw EPrinterError("The PDF file \"" + d.path + "\" is already written.");
  }
  try {
    d.pages.AddPage(title);
  } catch (...) {
    d.failed = true;
    throw;
  }
  d.jobOpen = true;
  return std::make_unique<PdfJob>(d);
}

int TPdfDocumentTarget::PageCount() const {
  return impl_->pages.PageCount();
}

void TPdfDocumentTarget::Close() {
  const std::string name = "the PDF file \"" + impl_->path + "\"";
  const std::string document = CloseToBytes();
  const QByteArray bytes = QByteArray::fromStdString(document);
  // Written beside its name and renamed into place, so that no half file is ever seen.
  QSaveFile file(QString::fromStdString(impl_->path));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw EPrinterError("Could not write " + name + ": " + file.errorString().toStdString());
  }
}

std::string TPdfDocumentTarget::CloseToBytes() {
  Impl& d = *impl_;
  const std::string name = "the PDF file \"" + d.path + "\"";
  if (d.closed) {
    throw EPrinterError("Could not write " + name + ": it is already written.");
  }
  if (d.failed || d.jobOpen) {
    throw EPrinterError("Did not write " + name + ": a print job did not finish.");
  }
  if (d.pages.PageCount() == 0) {
    throw EPrinterError("Did not write " + name + ": nothing was printed.");
  }
  d.closed = true;
  return d.pages.End().toStdString();
}
