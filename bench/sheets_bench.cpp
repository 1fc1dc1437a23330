// Each sheet drawn onto the recording surface, and each sheet from the print dialog's answer to a
// finished PDF file at 1200 dots per inch, through the same painter as paper.

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "BenchSession.h"
#include "PdfDocumentTarget.h"
#include "Printer.h"
#include "RecordingSurface.h"

namespace {

constexpr int kDotsPerInch = 1200;

// Errors go to a message box otherwise, which nobody would close.
class CollectedErrors {
 public:
  // The sink captures this object, so the destructor has to take it out again before the messages
  // go.
  CollectedErrors() {
    Application->SetErrorSink([this](const std::string& message) { messages_.push_back(message); });
  }
  ~CollectedErrors() { Application->SetErrorSink({}); }
  bool Any() const { return !messages_.empty(); }
  // Only valid after Any() has returned true, since front() of an empty vector is undefined.
  const std::string& First() const { return messages_.front(); }

 private:
  std::vector<std::string> messages_;
};

void BM_DrawOnRecordingSurface(benchmark::State& state) {
  const auto sheet = static_cast<TSheet>(state.range(0));
  state.SetLabel(SheetName(sheet));
  if (!StartBenchSession()) {
    state.SkipWithError("the platform did not start");
    return;
  }
  // The panels count in tenths, so 1200 dots per inch is set as 12000.
  SetResolutionEverywhere(kDotsPerInch * 10);
  TRecordingTarget recording;
  Printer()->SetTarget(&recording);
  for (auto _ : state) {
    // Without this the recording would grow with each iteration, and the operations counter below
    // would no longer stand for a single job.
    recording.Clear();
    PrintOneJob(sheet);
  }
  state.counters["operations"] = static_cast<double>(recording.Lines().size());
  // The recording is local to this function, so the printer has to let go of it before returning.
  Printer()->SetTarget(nullptr);
}
BENCHMARK(BM_DrawOnRecordingSurface)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_DialogAnswerToPdfFile(benchmark::State& state) {
  const auto sheet = static_cast<TSheet>(state.range(0));
  state.SetLabel(SheetName(sheet));
  if (!StartBenchSession()) {
    state.SkipWithError("the platform did not start");
    return;
  }
  SetResolutionEverywhere(kDotsPerInch * 10);
  char folder[] = "/tmp/korvane-bench.XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/sheet.pdf";
  CollectedErrors errors;
  int pages = 0;
  for (auto _ : state) {
    TPdfDocumentTarget target(path, kDotsPerInch, TPaper::A4);
    Printer()->SetTarget(&target);
    SheetWindow(sheet).PrintButton->Click();
    target.Close();
    pages = target.PageCount();
  }
  Printer()->SetTarget(nullptr);
  struct stat info = {};
  if (errors.Any()) {
    state.SkipWithError(errors.First().c_str());
  } else if (stat(path.c_str(), &info) != 0) {
    state.SkipWithError("no PDF file was written");
  }
  state.counters["pages"] = pages;
  state.counters["file_KB"] = static_cast<double>(info.st_size) / 1024;
  unlink(path.c_str());
  rmdir(folder);
}
BENCHMARK(BM_DialogAnswerToPdfFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
