// An export is placed whole or not at all: the pages and the untiled drawing of one run go in
// together, and a file that cannot be written in full leaves nothing of the run behind.

#include <gtest/gtest.h>

#include <cerrno>

#include <string>
#include <vector>

#include "ExporterRuns.h"

namespace {

TEST(ExporterAllOrNothing, AFileTooLargeLeavesNothingOfTheRun) {
  // 40 KB: enough for the ring's PDF pages or its trace, not for both beside the whole drawing,
  // which is written last. The size limit's signal keeps its default, as in a user's shell.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } cases[] = {
      {"pages and the whole drawing",
       {"ring", "--diameter", "450", "-o", "r.pdf", "--whole", "w.svg"}},
      {"SVG pages and the whole drawing",
       {"ring", "--diameter", "450", "-o", "r.svg", "--whole", "w.svg"}},
      {"one PDF alone", {"ring", "--diameter", "3000", "-o", "r.pdf"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TScratchFolder folder;
    const TExporterRun run = RunExporterAfter("ulimit -f 40; ", c.arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, 1) << run.Err;
    EXPECT_NE(run.Err.find(SystemReason(EFBIG)), std::string::npos) << run.Err;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{}) << "a file of the failed run was left";
  }
}

TEST(ExporterAllOrNothing, PagesAndTheWholeDrawingArePlacedTogether) {
  TScratchFolder folder;
  const TExporterRun run =
      RunExporter({"ring", "--diameter", "450", "-o", "r.pdf", "--whole", "w.svg"}, folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"r.pdf", "w.svg"}));
}

}  // namespace
