#pragma once
// The private CUPS daemon that the test run starts and stops (tests/e2e/cupsd.sh): how to reach
// it, its queues, and what it received and delivered.

#include <chrono>
#include <string>
#include <vector>

struct CupsJob {
  int id = 0;
  std::string title;
  std::string queue;
  std::string state;  // pending, held, processing, stopped, canceled, aborted or completed
  int copies = 0;     // as asked of the printing system; 0 when the job did not say
  std::string printScaling;
  std::string sides;  // as asked of the printing system; empty when the job did not say
  std::string media;
  std::string resolution;  // the printer description's choice ("600dpi")
  int numberUp = 0;
  std::string colorMode;   // print-color-mode as asked; empty when the job did not say
  std::string colorModel;  // the printer description's ColorModel choice, likewise
  std::string format;      // the document's MIME type as handed over
};

namespace PrivateCups {

// The daemon's default destination: delivers PDF files (through cups-pdf at 1200 dpi when the
// daemon runs as root).
inline constexpr const char* kPdfQueue = "korvane-pdf";
// Raw: what it is sent is what it prints.
inline constexpr const char* kRawQueue = "korvane-raw";
// Printers with descriptions of our own (tests/e2e/korvane-*.ppd), delivering PDF files as
// korvane-pdf does, after the printing system's own filters.
inline constexpr const char* k600Queue = "korvane-600";      // 600 dpi, margins
inline constexpr const char* k300Queue = "korvane-300";      // 300 dpi, whole page printable
inline constexpr const char* kMultiQueue = "korvane-multi";  // 300, 600, 1200x600 dpi; margins
// Printers that take CUPS raster (tests/e2e/korvane-raster-*.ppd): the printing system renders
// each job itself, and the last job's raster is kept (RasterFile).
inline constexpr const char* kRaster300Queue = "korvane-raster-300";  // 10 pt left, 30 pt top
inline constexpr const char* kRaster360Queue = "korvane-raster-360";  // Letter, 14.4 pt margins
inline constexpr const char* kRaster600Queue = "korvane-raster-600";  // 20 pt left, 40 pt top
inline constexpr const char* kRaster1200x600Queue = "korvane-raster-1200x600";  // 12.5 pt
inline constexpr const char* kRasterDpcmQueue = "korvane-raster-dpcm";          // 118 dpcm, 10 pt
inline constexpr const char* kRasterMonoQueue = "korvane-raster-mono";          // black and white
// A4 as CUPS writes it, 595.28 by 841.89 pt, black and white at one resolution each: 20 pt left,
// 40 pt top, 18.2 pt bottom (tests/e2e/korvane-exact-a4.ppd).
inline constexpr const char* kExactA4Queue300 = "korvane-exact-a4-300";
inline constexpr const char* kExactA4Queue600 = "korvane-exact-a4-600";
inline constexpr const char* kExactA4Queue1200 = "korvane-exact-a4-1200";
inline constexpr const char* kExactA4Queue2400 = "korvane-exact-a4-2400";
// Dots set by print quality only (Draft 300, Normal 600, High 1200 dpi), grey, on A4 as CUPS
// writes it with a driverless printer's margins (tests/e2e/korvane-quality.ppd): its default
// Normal, and Draft.
inline constexpr const char* kQualityQueue = "korvane-quality";
inline constexpr const char* kDraftQualityQueue = "korvane-quality-draft";
// CUPS's generic descriptions, colour printers with no colour models: PWG raster (its raster
// kept as RasterFile), and PostScript (the PostScript kept there likewise).
inline constexpr const char* kGenericPwgQueue = "korvane-generic-pwg";
inline constexpr const char* kGenericPostScriptQueue = "korvane-generic-ps";

// A driverless printer (CUPS's ippeveprinter on loopback, PWG raster) added as users add one,
// with -m everywhere: on A4 at its Normal quality, and on Letter at Draft. What it received
// last is RasterFile.
inline constexpr const char* kEverywhereQueue = "korvane-everywhere";
inline constexpr const char* kEverywhereLetterQueue = "korvane-everywhere-letter";
// Empty when the driverless queues were added; otherwise why the daemon's CUPS could not.
std::string EverywhereUnavailable();
// An AirPrint printer (ippeveprinter taking Apple raster, URF, and PWG raster) added likewise,
// on A4; what it received last is RasterFile.
inline constexpr const char* kAirPrintQueue = "korvane-airprint";
std::string AirPrintUnavailable();

// The daemon's folder, this test program's own, made anew on every start of the daemon.
std::string Folder();

// Points this process (libcups, and so Qt) at the daemon. Empty when the daemon can be used,
// otherwise the reason why not; call before the Qt application starts.
std::string Connect();
// Runs a shell command with the daemon as the printing system; true if it succeeded.
bool Run(const std::string& command);
// Stops the daemon or starts it again, on the same folder and queues.
bool Halt();
bool Restart();

// The highest job id so far: jobs made later have higher ones.
int LastJobId();
// The jobs after the job `after`, by id.
std::vector<CupsJob> JobsAfter(int after);
// The same, once every one of them has finished (or the time is up).
std::vector<CupsJob> FinishedJobsAfter(int after,
                                       std::chrono::seconds limit = std::chrono::seconds(90));
bool Finished(const CupsJob& job);

// The document of a job exactly as the program sent it (a file in the daemon's spool).
std::string SentDocument(int id);
// The PDF file that the korvane-pdf queue delivered for a job; empty if there is none.
std::string DeliveredPdf(int id);
// Where a raster queue keeps the raster of its last job (for the driverless printer, the last
// document it received; removing it makes room for the next).
std::string RasterFile(const std::string& queue);

}  // namespace PrivateCups
