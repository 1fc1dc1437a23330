/*
 * Runs print jobs by letting a canvas draw on the surface of the open job. BeginDoc gets that
 * surface from the target and attaches the canvas; EndDoc and Abort detach the canvas before they
 * finish or abandon the surface. Drawing without a job throws, whereas pen, font and position can
 * be set at any time but start afresh when a job opens.
 */
#include "Printers.h"

#include <cassert>
#include <cstring>

#include "GdiFonts.h"

namespace {

LOGFONTA DefaultFont() {
  LOGFONTA font{};
  font.lfHeight = -16;
  font.lfWeight = 400;
  font.lfCharSet = 1;
  std::strncpy(font.lfFaceName, "Arial", sizeof(font.lfFaceName) - 1);
  return font;
}

// Falls back to the default font when the handle cannot be described, so the getters and setters
// built on it still have a complete font to work from.
LOGFONTA Describe(HFONT handle) {
  LOGFONTA font{};
  if (GetObjectA(handle, sizeof(font), &font) == 0) {
    font = DefaultFont();
  }
  return font;
}

}  // namespace

TFont::TFont() {
  Reset();
}

TFont::~TFont() {
  DeleteObject(handle_);
}

void TFont::Reset() {
  const LOGFONTA font = DefaultFont();
  SetHandle(CreateFontIndirectA(&font));
}

std::string TFont::Name() const {
  return Describe(handle_).lfFaceName;
}

void TFont::SetName(const std::string& name) {
  LOGFONTA font = Describe(handle_);
  // strncpy below leaves the last byte alone, so it must be zero already: a name that is too long
  // is cut but still terminated.
  std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
  std::strncpy(font.lfFaceName, name.c_str(), sizeof(font.lfFaceName) - 1);
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  SetHandle(CreateFontIndirectA(&font));
}

int TFont::Height() const {
  return Describe(handle_).lfHeight;
}

void TFont::SetHeight(int height) {
  LOGFONTA font = Describe(handle_);
  font.lfHeight = height;
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  SetHandle(CreateFontIndirectA(&font));
}

int TFont::Escapement() const {
  return Describe(handle_).lfEscapement;
}

HFONT TFont::Handle() {
  return handle_;
}

// Deletes the font it replaces, so a handle from an earlier Handle() call is no longer valid.
// Setting the current handle again must do nothing, or the font in use would be deleted.
void TFont::SetHandle(HFONT handle) {
  if (handle == handle_) {
    return;
  }
  DeleteObject(handle_);
  handle_ = handle;
}

void TCanvas::Attach(TSurface* surface) {
  surface_ = surface;
  if (surface != nullptr) {
    // Each job starts from the same state.
    pen_.SetWidth(1);
    font_.Reset();
    transparent_ = false;
    x_ = 0;
    y_ = 0;
  }
}

TSurface& TCanvas::Surface() {
  if (surface_ == nullptr) {
    throw EPrinterError("Printer is not printing: no print job is open.");
  }
  return *surface_;
}

void TCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void TCanvas::LineTo(int x, int y) {
  // Throws without an open job, before the position has moved.
  Surface().Line(x_, y_, x, y, pen_.Width());
  x_ = x;
  y_ = y;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Surface().Rectangle(x1, y1, x2, y2, pen_.Width());
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  // Read from the handle for each text, so a rotated font put in through SetHandle keeps its
  // escapement.
  const LOGFONTA font = Describe(font_.Handle());
  TTextStyle style;
  style.Face = font.lfFaceName;
  style.Height = font.lfHeight;
  style.Escapement = font.lfEscapement;
  style.Transparent = transparent_;
  Surface().Text(x, y, text, style);
}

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
  // If this throws, surface_ is still null: no job counts as open and BeginDoc can be called
  // again.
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
  // Taken out first, so Printing() is already false if Finish throws, and the surface is destroyed
  // on either path.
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
