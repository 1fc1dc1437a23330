/*
 * Runs one job at a time, from BeginDoc to EndDoc or Abort. A job is open exactly while surface_
 * is set, and the canvas is attached and detached along with it.
 */
#include "Printer.h"

#include <cassert>
#include <utility>

TPrinter::TPrinter() = default;

TPrinter::~TPrinter() {
  Abort();
}

void TPrinter::BeginDoc() {
  if (Printing()) {
    throw EPrinterError("Printing in progress: a print job is already open.");
  }
  if (target_ == nullptr) {
    throw EPrinterError("No printer is available.");
  }
  surface_ = target_->StartJob(title_);
  assert(surface_ != nullptr);
  pageNumber_ = 1;
  canvas_.Attach(surface_.get());
}

void TPrinter::NewPage() {
  if (!Printing()) {
    throw EPrinterError("Printer is not printing: no print job is open.");
  }
  surface_->NewPage();
  ++pageNumber_;
}

void TPrinter::EndDoc() {
  if (!Printing()) {
    throw EPrinterError("Printer is not printing: no print job is open.");
  }
  // Taking the surface out first closes the job whatever Finish does: if it throws, the printer
  // can still begin another job.
  std::unique_ptr<TSurface> surface = std::move(surface_);
  canvas_.Attach(nullptr);
  try {
    surface->Finish();
  } catch (...) {
    surface->Abandon();
    throw;
  }
}

void TPrinter::Abort() noexcept {
  if (!Printing()) {
    return;
  }
  std::unique_ptr<TSurface> surface = std::move(surface_);
  canvas_.Attach(nullptr);
  surface->Abandon();
}

TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}
