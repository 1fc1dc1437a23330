// Peak memory of korvane-export writing PNG pages: a page is drawn, encoded and written one at a
// time, so copies and collation must not add to it. Each run is a process of its own, measured
// by the kernel's peak resident size; the ratio is against one copy at the same grid.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the exporter in a folder of its own; returns its peak resident memory in MiB, or -1.
double PeakMebibytes(const std::vector<std::string>& arguments) {
  std::string folder = (fs::temp_directory_path() / "korvane-memory-bench.XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) {
      _exit(127);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(KORVANE_EXPORT_PROGRAM));
    for (const std::string& argument : arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  const bool ran = child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return ran ? static_cast<double>(usage.ru_maxrss) / 1024 : -1;
}

std::vector<std::string> Protractor(int dotsPerInch, int copies) {
  std::vector<std::string> arguments = {"protractor", "--device-dpi", std::to_string(dotsPerInch),
                                        "-o", "p.png"};
  if (copies > 1) {
    arguments.insert(arguments.end(), {"--copies", std::to_string(copies), "--no-collate"});
  }
  return arguments;
}

double OneCopy(int dotsPerInch) {
  static std::map<int, double> measured;
  if (measured.count(dotsPerInch) == 0) {
    measured[dotsPerInch] = PeakMebibytes(Protractor(dotsPerInch, 1));
  }
  return measured[dotsPerInch];
}

// range(0): the grid in dots per inch; range(1): uncollated copies.
void BM_ExportPngPeakMemory(benchmark::State& state) {
  const int dotsPerInch = static_cast<int>(state.range(0));
  const int copies = static_cast<int>(state.range(1));
  double peak = -1;
  for (auto _ : state) {
    peak = PeakMebibytes(Protractor(dotsPerInch, copies));
  }
  const double one = OneCopy(dotsPerInch);
  if (peak < 0 || one <= 0) {
    state.SkipWithError("korvane-export failed");
    return;
  }
  state.counters["peak_MiB"] = peak;
  state.counters["one_copy_MiB"] = one;
  state.counters["ratio"] = peak / one;
}
BENCHMARK(BM_ExportPngPeakMemory)
    ->ArgNames({"dpi", "copies"})
    ->Args({600, 1})
    ->Args({600, 3})
    ->Args({600, 10})
    ->Args({1200, 1})
    ->Args({1200, 3})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
