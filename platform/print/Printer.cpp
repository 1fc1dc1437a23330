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
  TPrintTarget* target = target_ != nullptr ? target_ : DefaultPrintTarget();
  if (target == nullptr) {
    throw EPrinterError("No printer is available.");
  }
  surface_ = target->StartJob(title_);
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

namespace {

TPrintTarget* g_defaultTarget = nullptr;

}  // namespace

TPrintTarget* DefaultPrintTarget() {
  return g_defaultTarget;
}

void SetDefaultPrintTarget(TPrintTarget* target) {
  g_defaultTarget = target;
}

TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}
