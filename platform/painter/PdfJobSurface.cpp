/*
 * Carries one print job from its first page to a delivered or discarded PDF, the painter drawing
 * through the writer into the sink's device. Finish ends the painter before delivering, so that
 * the sink hands on a complete document. If either step throws, ended_ stays false and the
 * destructor still discards the job.
 */
#include "PdfJobSurface.h"

#include <utility>

TPdfJobSurface::TPdfJobSurface(const std::string& title, const QPageLayout& layout, int dotsPerInch,
                               std::unique_ptr<TPdfSink> sink)
    : title_(title), sink_(std::move(sink)), writer_(&sink_->Device()) {
  writer_.setTitle(QString::fromStdString(title));
  writer_.setCreator(QStringLiteral("Korvane"));
  writer_.setResolution(dotsPerInch);
  if (!writer_.setPageLayout(layout) || !BeginPainting(writer_)) {
    const std::string where = sink_->Where();
    // Called here because a constructor that throws never reaches its destructor.
    Abandon();
    throw EPrinterError("Could not begin the print job \"" + title_ + "\" for " + where +
                        ": the page layout or the output was refused.");
  }
}

TPdfJobSurface::~TPdfJobSurface() {
  Abandon();
}

void TPdfJobSurface::NewPage() {
  // The waiting shapes belong to the page being left.
  FlushShapes();
  if (!writer_.newPage()) {
    throw EPrinterError("Could not begin page " + std::to_string(page_ + 1) +
                        " of the print job \"" + title_ + "\" for " + sink_->Where() + ".");
  }
  ++page_;
}

void TPdfJobSurface::Finish() {
  if (!EndPainting()) {
    throw EPrinterError("Could not complete the print job \"" + title_ + "\" for " +
                        sink_->Where() + ".");
  }
  sink_->Deliver();
  ended_ = true;
}

void TPdfJobSurface::Abandon() noexcept {
  if (ended_) {
    return;
  }
  ended_ = true;
  EndPainting();
  sink_->Discard();
}
