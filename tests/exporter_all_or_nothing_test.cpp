// An export is placed whole or not at all: the pages and the untiled drawing of one run go in
// together, and a file that cannot be written in full leaves nothing of the run behind.

#include <gtest/gtest.h>

#include <cerrno>

#include <fstream>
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

TEST(ExporterAllOrNothing, ASmallerSetRemovesTheOldPagesBeyondIt) {
  for (const std::string kind : {"svg", "png"}) {
    SCOPED_TRACE(kind);
    TScratchFolder folder;
    const std::vector<std::string> large = {"ring", "--diameter", "600",      "--device-dpi",
                                            "200",  "-o",         "r." + kind};
    const std::vector<std::string> small = {"ring", "--diameter", "200",      "--device-dpi",
                                            "200",  "-o",         "r." + kind};
    const TExporterRun first = RunExporter(large, folder.Path());
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    // Past a gap in the numbers: no page of that set, and kept.
    std::ofstream(folder.File("r-13." + kind)) << "mine";
    std::vector<std::string> old = folder.Names();
    ASSERT_EQ(old.size(), 12u);
    const std::map<std::string, TEntry> before = FolderEntries(folder.Path());

    // A run that fails leaves the old set as it was, its pages beyond the new count too.
    const TExporterRun failed = RunExporterAfter("ulimit -f 1; ", small, folder.Path());
    EXPECT_EQ(failed.ExitCode, 1) << failed.Err;
    EXPECT_TRUE(FolderEntries(folder.Path()) == before) << "the old set was changed";

    const TExporterRun run = RunExporter(small, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"r-1." + kind, "r-13." + kind,
                                                        "r-2." + kind, "r-3." + kind}));
    EXPECT_FALSE(FolderEntries(folder.Path())["r-1." + kind] == before.at("r-1." + kind));
  }
}

}  // namespace
