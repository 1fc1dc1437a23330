#include "ExportRun.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>

#include "BuildSettings.h"
#include "ExportHelp.h"
#include "ExportOptions.h"
#include "PageArea.h"
#include "PagePictures.h"
#include "PdfDocumentTarget.h"
#include "PictureSession.h"
#include "Printer.h"
#include "ProgressLine.h"
#include "QueuePrint.h"
#include "RecordedJobs.h"
#include "RecordingSurface.h"
#include "ResolutionCommand.h"
#include "ScaleCopies.h"
#include "ScaleSheetPages.h"
#include "SheetCopies.h"
#include "SheetInputs.h"
#include "StagedFiles.h"
#include "StrokeFont.h"
#include "WholeDrawing.h"

namespace {

constexpr char kProgram[] = "korvane-export";

// The sheet's settings as the options give them.
TSheetSettings SheetSettings(const TExportOptions& options) {
  TSheetSettings settings;
  settings.DotsPerInchHor = options.DotsPerInchHor;
  settings.DotsPerInchVer = options.DotsPerInchVer;
  settings.StripWidth = options.StripWidth;
  settings.StripLength = options.StripLength;
  settings.Lines = options.Lines;
  settings.Numbers = options.Numbers;
  return settings;
}

// A destination that cannot be written: the command line is at fault, and nothing is touched.
struct TBadDestination {
  std::string Message;
};

// CheckDestination answers in words, empty for a usable name, and fills the destination as it
// goes. Here a problem becomes an exception, so that callers can use the result at once and Export
// reports it in one place.
TDestination Checked(const std::string& name) {
  TDestination destination;
  const std::string problem = CheckDestination(name, destination);
  if (!problem.empty()) {
    throw TBadDestination{"-o: " + QuotedFileName(name) + " " + problem};
  }
  return destination;
}

// "out/strips.png" numbers its pages out/strips-1.png, out/strips-2.png ...
std::string PageName(const std::string& output, int number) {
  // The last four characters are taken as the ending, so output must have at least four.
  // "out/strips.png" has 14, which puts dot at 10 and the number between "out/strips" and ".png".
  const std::size_t dot = output.size() - 4;
  return output.substr(0, dot) + "-" + std::to_string(number) + output.substr(dot);
}

// The pages of an earlier, larger set beyond this one's count: out/strips-4.png ... for as long
// as files (or links) of the names follow on. Placing the new set removes them, so that the
// folder never holds a set mixed from two runs.
std::vector<std::string> PagesBeyond(const std::string& output, int count) {
  std::vector<std::string> names;
  for (int number = count + 1;; ++number) {
    const std::string name = PageName(output, number);
    struct stat status = {};
    if (lstat(name.c_str(), &status) != 0 ||
        !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))) {
      return names;
    }
    names.push_back(name);
  }
}

// The files of one run, written beside their names and put in place together at the end.
using TStaged = std::vector<std::unique_ptr<TStagedFile>>;

// The file joins the list before its bytes are written, so the list already owns it if Write
// throws.
void StageBytes(const TDestination& destination, const std::string& bytes, TStaged& staged) {
  staged.push_back(std::make_unique<TStagedFile>(destination));
  staged.back()->Write(bytes.data(), bytes.size());
}

// The untiled sheet, drawn before any file is written; its destination was checked before
// drawing.
void StageWhole(const TExportOptions& options, const std::string& svg, TStaged& staged) {
  // RunExport's check kept only the message, so the destination itself is worked out again here.
  TDestination destination;
  const std::string problem = CheckDestination(options.Whole, destination);
  if (!problem.empty()) {
    throw TBadDestination{"--whole: " + QuotedFileName(options.Whole) + " " + problem};
  }
  StageBytes(destination, svg, staged);
}

void ExportText(const TRecordedJobs& jobs, const TExportOptions& options, std::ostream& out,
                TStaged& staged) {
  TRecordingTarget recording;
  jobs.Replay(recording);
  std::string text;
  for (const std::string& line : recording.Lines()) {
    text += line;
    text += '\n';
  }
  // Text for standard output is written at once; only a named file is staged to wait for PlaceAll.
  if (options.Output != "-") {
    StageBytes(Checked(options.Output), text, staged);
    return;
  }
  // Cleared first, so that an error left by some earlier call is not reported as this one's. A
  // stream need not set errno when it fails, which is why the reason is added only when it is not
  // 0.
  errno = 0;
  out << text << std::flush;
  if (!out) {
    throw EPrinterError(std::string("Could not write to standard output") +
                        (errno != 0 ? std::string(": ") + std::strerror(errno) : "") + ".");
  }
}

// The ring's and the tape's tiles fill the usable area exactly, and what reaches past it (a
// graduation or a number across a tile's edge) is left off the page; the other sheets fit on
// their own.
TPageClip SheetClip(const TExportOptions& options, const TPageArea& area) {
  if (options.Scale == TScaleSheet::None) {
    return {};
  }
  return {area.Width, area.Height};
}

void ExportPdf(const TRecordedJobs& jobs, const TExportOptions& options, const TPageArea& area,
               TStaged& staged, TProgressLine& progress) {
  const TDestination destination = Checked(options.Output);
  TPdfDocumentTarget document(options.Output, options.DeviceDpi, options.Paper, area.Origin,
                              SheetClip(options, area));
  jobs.Replay(document, nullptr, [&](int page) { progress.Page(page); });
  StageBytes(destination, document.CloseToBytes(), staged);
}

// One file a page, drawn one page at a time; a page printed again is copied from its first file.
void ExportPages(const TRecordedJobs& jobs, const TExportOptions& options, const TPageArea& area,
                 TStaged& staged, TProgressLine& progress) {
  std::vector<TDestination> destinations;
  for (int number = 1; number <= jobs.PageCount(); ++number) {
    destinations.push_back(Checked(PageName(options.Output, number)));
  }
  std::vector<std::unique_ptr<TStagedFile>> files;
  std::vector<const TStagedFile*> firstFile(static_cast<std::size_t>(jobs.DistinctPageCount()));
  for (const TRecordedJob& job : jobs.Jobs()) {
    for (const int page : job.Pages) {
      progress.Page(static_cast<int>(files.size()) + 1);
      files.push_back(std::make_unique<TStagedFile>(destinations[files.size()]));
      TStagedFile& file = *files.back();
      const TStagedFile*& first = firstFile[static_cast<std::size_t>(page)];
      if (first != nullptr) {
        file.CopyFrom(*first);
        file.Close();
        continue;
      }
      const TPageDrawing draw = [&](TSurface& surface) { jobs.DrawPage(page, surface); };
      if (options.Kind == TOutputKind::Png) {
        WritePngPage(
            options.DeviceDpi, options.Paper, draw,
            [&](const void* bytes, std::size_t size) { file.Write(bytes, size); }, area.Origin,
            SheetClip(options, area));
      } else {
        const std::string svg =
            SvgPage(options.DeviceDpi, options.Paper, draw, area.Origin, SheetClip(options, area));
        file.Write(svg.data(), svg.size());
      }
      file.Close();
      first = &file;
    }
  }
  for (std::unique_ptr<TStagedFile>& file : files) {
    staged.push_back(std::move(file));
  }
}

// Open files a run may need at once: Qt's fonts and event threads, the printing module, the
// staged files and the folder's lock, with room to spare. Below it, the font configuration is
// silently lost and Qt's event threads end the program by a trap.
constexpr rlim_t kFewestOpenFiles = 32;

// An empty string when the run may open enough files, raising its own limit up to the hard
// one where that is allowed; otherwise why not.
std::string OpenFilesProblem() {
  struct rlimit limit = {};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kFewestOpenFiles) {
    return "";
  }
  if (limit.rlim_max >= kFewestOpenFiles) {
    limit.rlim_cur = kFewestOpenFiles;
    if (setrlimit(RLIMIT_NOFILE, &limit) == 0) {
      return "";
    }
  }
  return "only " + std::to_string(limit.rlim_cur) +
         " files may be open at once (ulimit -n); an export needs " +
         std::to_string(kFewestOpenFiles);
}

// shown: err is a terminal, where the page being written is shown on one line while it lasts.
int ExportInSession(const TExportOptions& options, std::ostream& out, std::ostream& err,
                    bool shown) {
  if (options.Print) {
    return PrintOnQueue(options, err);
  }
  // The sheets' usable page, as the options worked it out: the tiles were sized by it.
  const TPageArea& area = options.FileArea;
  TRecordedJobs jobs;
  try {
    PrintSheet(options, jobs);
  } catch (const EPrinterError& error) {
    err << kProgram << ": " << error.what() << '\n';
    return kExportFailed;
  }
  if (jobs.AnyAbandoned()) {
    err << kProgram << ": A print job was abandoned.\n";
    return kExportFailed;
  }
  try {
    if (jobs.PageCount() == 0) {
      throw EPrinterError("Nothing was printed.");
    }
    const std::string whole = options.Whole.empty() ? std::string() : WholeDrawing(options);
    TStaged staged;
    TStaleNames stale;
    // Gone before any message of the run, which it would otherwise run into.
    std::optional<TProgressLine> progress;
    progress.emplace(err, shown, jobs.PageCount());
    // Without -o only the untiled drawing is written.
    switch (options.Output.empty() ? TOutputKind::Text : options.Kind) {
      case TOutputKind::Text:
        if (!options.Output.empty()) {
          ExportText(jobs, options, out, staged);
        }
        break;
      case TOutputKind::Pdf:
        ExportPdf(jobs, options, area, staged, *progress);
        break;
      case TOutputKind::Png:
      case TOutputKind::Svg:
        ExportPages(jobs, options, area, staged, *progress);
        stale = [&] { return PagesBeyond(options.Output, jobs.PageCount()); };
        break;
    }
    progress.reset();
    if (!options.Whole.empty()) {
      StageWhole(options, whole, staged);
    }
    // Every file of the run or none: the pages and the untiled drawing are placed together.
    std::vector<TStagedFile*> all;
    for (const std::unique_ptr<TStagedFile>& file : staged) {
      all.push_back(file.get());
    }
    PlaceAll(all, stale);
  } catch (const TBadDestination& bad) {
    err << kProgram << ": " << bad.Message << '\n';
    return kExportBadInput;
  } catch (const EPrinterError& error) {
    err << kProgram << ": " << error.what() << '\n';
    return kExportFailed;
  }
  return kExportDone;
}

int Export(const TExportOptions& options, std::ostream& out, std::ostream& err, bool shown) {
  if (const std::string problem = OpenFilesProblem(); !problem.empty()) {
    err << kProgram << ": " << problem << '\n';
    return kExportFailed;
  }
  // No display is needed, nor wanted: the pages are pictures in memory.
  const TPictureSession platform(kProgram);
  if (!platform.Ok()) {
    return kExportFailed;
  }
  return ExportInSession(options, out, err, shown);
}

// The output files and the stroke font, refused before anything is drawn; kExportDone when good.
int CheckOutputs(const TExportOptions& options, std::ostream& err) {
  if (!options.Print && !options.Output.empty() && options.Output != "-" &&
      options.Kind != TOutputKind::Png && options.Kind != TOutputKind::Svg) {
    // The pages' names are checked once they are counted.
    TDestination destination;
    const std::string problem = CheckDestination(options.Output, destination);
    if (!problem.empty()) {
      err << kProgram << ": -o: " << QuotedFileName(options.Output) << " " << problem << '\n';
      return kExportBadInput;
    }
  }
  if (!options.Whole.empty()) {
    TDestination destination;
    const std::string problem = CheckDestination(options.Whole, destination);
    if (!problem.empty()) {
      err << kProgram << ": --whole: " << QuotedFileName(options.Whole) << " " << problem << '\n';
      return kExportBadInput;
    }
  }
  if (!options.StrokeFont.empty()) {
    std::string problem;
    TStrokeFont::Load(options.StrokeFont, problem);
    if (!problem.empty()) {
      err << kProgram << ": --stroke-font: " << problem << '\n';
      return kExportBadInput;
    }
  }
  return kExportDone;
}

// Help and version: a text that could not be written is a failure, not a success.
int WriteText(const std::string& text, std::ostream& out, std::ostream& err) {
  // Cleared for the same reason as in ExportText: only an error of this write may be named.
  errno = 0;
  out << text << std::flush;
  if (out) {
    return kExportDone;
  }
  err << kProgram << ": could not write to standard output"
      << (errno != 0 ? std::string(": ") + std::strerror(errno) : "") << '\n';
  return kExportFailed;
}

}  // namespace

void PrintSheet(const TExportOptions& options, TPrintTarget& target) {
  TPrinter printer;
  printer.SetTarget(&target);
  switch (options.Scale) {
    case TScaleSheet::Ring:
      PrintRingCopies(printer, options.Ring, options.Copies);
      return;
    case TScaleSheet::Tape:
      PrintTapeCopies(printer, options.Tape, options.Copies);
      return;
    case TScaleSheet::Vernier:
      PrintVernierCopies(printer, options.Vernier, options.Copies);
      return;
    case TScaleSheet::None:
      break;
  }
  PrintSheetCopies(options.Sheet, printer, TFixedSheetInputs(SheetSettings(options)),
                   options.Copies, options.Collate);
}

int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              bool progress) {
  if (!arguments.empty() && arguments[0] == kResolutionCommand) {
    return RunResolutionCommand({arguments.begin() + 1, arguments.end()}, out, err);
  }
  const TParseResult parsed = ParseExportOptions(arguments);
  if (!parsed.Error.empty()) {
    err << kProgram << ": " << parsed.Error << '\n';
    return kExportBadInput;
  }
  switch (parsed.Request) {
    case TRequest::Help:
      return WriteText(ExportHelpText(), out, err);
    case TRequest::Version:
      return WriteText(std::string(kProgram) + ' ' + kProgramVersion + '\n', out, err);
    case TRequest::Export:
      break;
  }
  if (parsed.Options.ListPages) {
    return WriteText(PageBill(parsed.Options), out, err);  // nothing is drawn
  }
  if (const int bad = CheckOutputs(parsed.Options, err); bad != kExportDone) {
    return bad;
  }
  return Export(parsed.Options, out, err, progress);
}

int ExportChecked(const TExportOptions& options, std::ostream& err) {
  if (const int bad = CheckOutputs(options, err); bad != kExportDone) {
    return bad;
  }
  std::ostream& out = err;  // no text trace: the options name a file
  return ExportInSession(options, out, err, false);
}
