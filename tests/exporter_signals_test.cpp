#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <fstream>
#include <thread>

#include "ExporterRuns.h"

namespace {

constexpr int kPages = 12;  // three uncollated protractors

std::string PageName(int page) {
  return "s-" + std::to_string(page) + ".png";
}

std::string OldContent(int page) {
  return "old page " + std::to_string(page);
}

// Starts the long export in folder; its messages go to a file of the capture folder.
pid_t StartExport(const std::string& folder, const std::string& messages) {
  const std::string command = "cd '" + folder + "' && exec " +
                              ExporterCommand({"protractor", "--device-dpi", "2400", "--copies",
                                               "3", "--no-collate", "-o", "s.png"}) +
                              " 2>'" + messages + "'";
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

struct Moment {
  int milliseconds;
  int signal;
  const char* name;
};

TEST(ExporterSignals, AnInterruptedExportLeavesTheOldPagesOrAllTheNewOnes) {
  const Moment moments[] = {
      {0, SIGTERM, "SIGTERM at once"},         {150, SIGINT, "SIGINT while starting"},
      {500, SIGHUP, "SIGHUP while recording"}, {900, SIGTERM, "SIGTERM while drawing"},
      {1500, SIGINT, "SIGINT while drawing"},  {2200, SIGHUP, "SIGHUP late"},
      {2600, SIGTERM, "SIGTERM near the end"},
  };
  int interrupted = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    const TScratchFolder folder;
    const TScratchFolder capture;
    for (int page = 1; page <= kPages; ++page) {
      std::ofstream(folder.File(PageName(page))) << OldContent(page);
    }
    const pid_t child = StartExport(folder.Path(), capture.File("err"));
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(m.milliseconds));
    kill(child, m.signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    const std::map<std::string, TEntry> entries = FolderEntries(folder.Path());
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(kPages)) << "a temporary file is left";
    int old = 0;
    int fresh = 0;
    for (int page = 1; page <= kPages; ++page) {
      const auto found = entries.find(PageName(page));
      ASSERT_NE(found, entries.end()) << PageName(page);
      if (found->second.Content == OldContent(page)) {
        ++old;
      } else if (found->second.Content.rfind("\x89PNG", 0) == 0) {
        ++fresh;
      }
    }
    EXPECT_TRUE(old == kPages || fresh == kPages) << old << " old and " << fresh << " new pages";
    if (WIFSIGNALED(status)) {
      // The shell execs the exporter, so the status is the exporter's own.
      EXPECT_EQ(WTERMSIG(status), m.signal);
      // A signal that comes while the pages are being put in place waits for the last of
      // them, so the export may end by the signal with every new page in place.
      if (old == kPages) {
        ++interrupted;
      }
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_EQ(fresh, kPages);
    }
  }
  // Most moments fall inside the export; a machine fast enough to finish them all tests nothing.
  // Each interruption counted here left the old pages untouched.
  EXPECT_GT(interrupted, 0);
}

}  // namespace
