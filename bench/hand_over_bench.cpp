// The hand-over of a job to a CUPS queue, from the job's last page drawn to the job queued, and
// the size of the document queued, at 300, 600 and 1200 dots per inch. The printing system's
// answers and its taking of the job are the tests' stand-ins (a TCupsQueues of its own,
// CupsQueues.h), so that only the program's own work is measured and no printer of the machine is
// asked or used.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSession.h"
#include "CupsDestination.h"
#include "CupsHandOver.h"
#include "CupsOptions.h"
#include "CupsQueues.h"
#include "CupsTarget.h"
#include "Printer.h"
#include "QtPrintingService.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the last page of a job has been drawn: the job's end is called then.
class TimedSurface : public TSurface {
 public:
  TimedSurface(std::unique_ptr<TSurface> inner, Clock::time_point* drawn)
      : inner_(std::move(inner)), drawn_(drawn) {}
  void NewPage() override { inner_->NewPage(); }
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override {
    inner_->Rectangle(x1, y1, x2, y2, penWidth);
  }
  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    inner_->Line(x1, y1, x2, y2, penWidth);
  }
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
    inner_->Text(x, y, text, style);
  }
  void Finish() override {
    *drawn_ = Clock::now();
    inner_->Finish();
  }
  void Abandon() noexcept override { inner_->Abandon(); }

 private:
  std::unique_ptr<TSurface> inner_;
  Clock::time_point* drawn_;
};

class TimedTarget : public TPrintTarget {
 public:
  explicit TimedTarget(TPrintTarget& inner) : inner_(inner) {}
  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    return std::make_unique<TimedSurface>(inner_.StartJob(title), &drawn_);
  }
  Clock::time_point Drawn() const { return drawn_; }

 private:
  TPrintTarget& inner_;
  Clock::time_point drawn_;
};

void BM_HandOverToCups(benchmark::State& state) {
  const int dotsPerInch = static_cast<int>(state.range(0));
  const auto sheet = static_cast<TSheet>(state.range(1));
  state.SetLabel(std::string(SheetName(sheet)) + " at " + std::to_string(dotsPerInch) + " dpi");
  // Qt's printer lists the machine's queues when it is made: here it finds none.
  setenv("CUPS_SERVER", "/nonexistent/korvane-bench-cups.sock", 1);
  if (!StartBenchSession()) {
    state.SkipWithError("the platform did not start");
    return;
  }
  SetResolutionEverywhere(dotsPerInch * 10);
  Clock::time_point queued;
  std::uintmax_t bytes = 0;
  // The printing system's part, stood in for: its page of the queue, and the job's hand-over.
  struct StandInCups : TCupsQueues {
    int dotsPerInch;
    Clock::time_point& queued;
    std::uintmax_t& bytes;
    StandInCups(int dots, Clock::time_point& when, std::uintmax_t& size)
        : dotsPerInch(dots), queued(when), bytes(size) {}
    TDestinationPage Page(const std::string&, const TChosenDots&,
                          const TDestinationPaper&) override {
      TDestinationPage page;
      page.DotsPerInch = dotsPerInch;
      page.Margins = {423, 423, 423, 423};  // 12 pt, as many printers describe A4
      return page;
    }
    void Send(const TCupsRequest& request) override {
      queued = Clock::now();
      bytes = std::filesystem::file_size(request.File);
    }
  } cups(dotsPerInch, queued, bytes);
  {
    TQtPrintingService printers;
    TPrinterJobSettings settings(printers.Device());
    TCupsTarget queue(settings, "korvane-bench", cups);
    TimedTarget timed(queue);
    Printer()->SetTarget(&timed);
    for (auto _ : state) {
      PrintOneJob(sheet);
      state.SetIterationTime(std::chrono::duration<double>(queued - timed.Drawn()).count());
    }
    Printer()->SetTarget(nullptr);
  }
  state.counters["job_KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_HandOverToCups)
    ->ArgsProduct({{300, 600, 1200}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
