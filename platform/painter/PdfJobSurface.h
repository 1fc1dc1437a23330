#pragma once
// Internal to the platform: a job drawn into a PDF, one dot a device pixel of the page layout
// at the given resolution, dot (0, 0) at the corner of the printable area. Where the PDF is
// written and what becomes of it when the job ends is the sink's concern.

#include <QPageLayout>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "PainterSurface.h"
#include "PdfSink.h"

class TPdfJobSurface : public TPainterSurface {
 public:
  // Begins the PDF with its first page; raises EPrinterError if it cannot be begun.
  TPdfJobSurface(const std::string& title, const QPageLayout& layout, int dotsPerInch,
                 std::unique_ptr<TPdfSink> sink);
  ~TPdfJobSurface() override;
  TPdfJobSurface(const TPdfJobSurface&) = delete;
  TPdfJobSurface& operator=(const TPdfJobSurface&) = delete;

  void NewPage() override;
  void Finish() override;
  void Abandon() noexcept override;

 private:
  std::string title_;
  std::unique_ptr<TPdfSink> sink_;
  QPdfWriter writer_;  // writes into the sink's device, so it goes first
  int page_ = 1;
  bool ended_ = false;
};
