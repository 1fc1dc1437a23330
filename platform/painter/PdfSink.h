#pragma once
// Internal to the platform: where a job's PDF (or raster) is written, and what becomes of it
// when the job ends: handed to a printer, kept as a file, or removed.

#include <string>

class QIODevice;

class TPdfSink {
 public:
  virtual ~TPdfSink() = default;
  // Open for writing; the PDF is written into it.
  virtual QIODevice& Device() = 0;
  // The PDF is complete: hand it on. Raises EPrinterError when that fails.
  virtual void Deliver() = 0;
  // Nothing of the job may remain.
  virtual void Discard() noexcept = 0;
  // Where the job goes, for messages: the printer "Office", the file "/home/a/b.pdf".
  virtual std::string Where() const = 0;
};
