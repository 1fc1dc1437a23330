// Runs the benchmarks, then reports the peak memory of this process, which by then has drawn
// every sheet at 1200 dots per inch in the program's own platform.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "BenchSession.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  EndBenchSession();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory of the benchmark process: %.1f MB\n",
              static_cast<double>(usage.ru_maxrss) / 1024);
  benchmark::Shutdown();
  return 0;
}
