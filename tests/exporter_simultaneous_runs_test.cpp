// Runs that write the same set of pages at the same time: each set ends wholly one run's.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "ExporterRuns.h"
#include "FolderLock.h"

namespace {

constexpr int kPages = 4;  // one protractor

// Each run draws at its own resolution, so that every page tells whose it is.
std::vector<std::string> Arguments(int run, const std::string& output) {
  const std::string dpi = std::to_string(200 + 10 * run) + ".0";
  return {"protractor", "--resolution", dpi + "," + dpi, "--device-dpi", "200", "-o", output};
}

pid_t Start(const std::vector<std::string>& arguments, const std::string& folder) {
  const std::string command =
      "cd " + ShellQuoted(folder) + " && exec " + ExporterCommand(arguments) + " 2>/dev/null";
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

int Finished(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

std::string Content(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> Pages(const TScratchFolder& folder) {
  std::vector<std::string> pages;
  for (int page = 1; page <= kPages; ++page) {
    pages.push_back(Content(folder.File("p-" + std::to_string(page) + ".svg")));
  }
  return pages;
}

TEST(ExporterSimultaneousRuns, APlacedSetIsWhollyOneRunsPages) {
  constexpr int kRuns = 12;
  constexpr int kRounds = 4;
  std::vector<std::vector<std::string>> own(kRuns);
  for (int run = 0; run < kRuns; ++run) {
    const TScratchFolder alone;
    ASSERT_EQ(RunExporter(Arguments(run, "p.svg"), alone.Path()).ExitCode, 0);
    own[static_cast<std::size_t>(run)] = Pages(alone);
  }
  for (std::size_t run = 1; run < own.size(); ++run) {
    for (std::size_t page = 0; page < kPages; ++page) {
      ASSERT_NE(own[run][page], own[run - 1][page]) << "two runs draw the same page";
    }
  }
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const TScratchFolder shared;
    std::vector<pid_t> children;
    for (int run = 0; run < kRuns; ++run) {
      children.push_back(Start(Arguments(run, "p.svg"), shared.Path()));
    }
    for (const pid_t child : children) {
      EXPECT_EQ(Finished(child), 0);
    }
    const std::vector<std::string> pages = Pages(shared);
    int whose = -1;
    for (int run = 0; run < kRuns; ++run) {
      if (own[static_cast<std::size_t>(run)][0] == pages[0]) {
        whose = run;
      }
    }
    ASSERT_NE(whose, -1) << "the first page is no run's";
    EXPECT_TRUE(own[static_cast<std::size_t>(whose)] == pages) << "pages of several runs";
    EXPECT_EQ(shared.Names().size(), static_cast<std::size_t>(kPages));
  }
}

TEST(ExporterSimultaneousRuns, ASetWaitsWhileAnotherIsBeingPlaced) {
  // The lock that a run placing its pages holds: while the test holds it, a run writes its pages
  // beside their names but puts none in place.
  const TScratchFolder folder;
  pid_t child = -1;
  {
    const TFolderLock placing(folder.Path());
    ASSERT_TRUE(placing.Held());
    child = Start(Arguments(0, "p.svg"), folder.Path());
    std::size_t written = 0;
    for (int wait = 0; wait < 1000 && written < kPages; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      written = folder.Names().size();
    }
    EXPECT_EQ(written, static_cast<std::size_t>(kPages));
    // Time enough for a run that takes no lock to have placed them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (const std::string& name : folder.Names()) {
      EXPECT_EQ(name.front(), '.') << name << " was placed under the lock";
    }
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the run ended under the lock";
  }
  EXPECT_EQ(Finished(child), 0);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"p-1.svg", "p-2.svg", "p-3.svg", "p-4.svg"}));
}

}  // namespace
