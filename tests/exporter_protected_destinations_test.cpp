// Destinations that the checks must refuse before anything is drawn, though their permissions
// let them be written: another user's file in a shared sticky folder, and append-only files
// and folders, which a rename cannot replace or leave.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ExporterRuns.h"

namespace {

namespace fs = std::filesystem;

// Neither is root nor, on a Debian machine, anyone's login: nobody owns the shared files, and
// the run is made as a user of the test's own, who owns nothing outside the test.
constexpr unsigned kSomeoneElse = 65534;
constexpr unsigned kRunner = 65533;

// Runs a copy of program as kRunner. The copy lies in sandbox, which the runner can enter: the
// build folder may not be open to other users (a clone in root's 0700 home).
TExporterRun RunAsRunner(const std::string& program, const TScratchFolder& sandbox,
                         const std::vector<std::string>& arguments, const std::string& folder) {
  const std::string copy = sandbox.File("korvane-export");
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
  EXPECT_EQ(chmod(copy.c_str(), 0755), 0);
  const std::string runner = std::to_string(kRunner);
  return RunProgramAfter(copy,
                         "exec setpriv --reuid=" + runner + " --regid=" + runner +
                             " --clear-groups env HOME=/nonexistent ",
                         arguments, folder);
}

void MakeFile(const std::string& path, unsigned owner) {
  std::ofstream(path) << "old";
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
}

// Sets or clears the append-only flag; false where the file system has none.
bool SetAppendOnly(const std::string& path, bool on) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  int flags = 0;
  bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
  done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  close(descriptor);
  return done;
}

void ExpectRefusedAndUntouched(const TExporterRun& run, const std::map<std::string, TEntry>& before,
                               const std::string& folder) {
  EXPECT_EQ(run.ExitCode, 2) << run.Err;
  EXPECT_EQ(SplitLines(run.Err).size(), 1u) << run.Err;
  EXPECT_EQ(run.Err.rfind("korvane-export: -o: ", 0), 0u) << run.Err;
  const std::map<std::string, TEntry> after = FolderEntries(folder);
  for (const auto& [name, entry] : after) {
    EXPECT_EQ(before.count(name), 1u) << "left behind: " << name;
  }
  for (const auto& [name, entry] : before) {
    EXPECT_TRUE(after.count(name) == 1 && after.at(name) == entry) << "changed: " << name;
  }
}

struct SharedCase {
  const char* name;
  unsigned folderMode;
  std::string owned;  // the one file there before, and whose it is
  unsigned owner;
  std::vector<std::string> arguments;
  int exitCode;
};

TEST(ExporterProtectedDestinations, SomeoneElsesFileInAStickyFolderIsRefusedBeforeDrawing) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "making a file of another user's needs root";
  }
  const SharedCase cases[] = {
      {"a page of someone else's",
       01777,
       "p-2.svg",
       kSomeoneElse,
       {"protractor", "-o", "p.svg"},
       2},
      {"a PDF of someone else's", 01777, "c.pdf", kSomeoneElse, {"calibration", "-o", "c.pdf"}, 2},
      {"a text of someone else's", 01777, "c.txt", kSomeoneElse, {"calibration", "-o", "c.txt"}, 2},
      {"a page of the user's own", 01777, "p-2.svg", kRunner, {"protractor", "-o", "p.svg"}, 0},
      {"someone else's page in a folder that is not sticky",
       0777,
       "p-2.svg",
       kSomeoneElse,
       {"protractor", "-o", "p.svg"},
       0},
  };
  for (const SharedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder sandbox;
    ASSERT_EQ(chmod(sandbox.Path().c_str(), 0755), 0);
    const std::string shared = sandbox.File("shared");
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
    MakeFile(shared + "/" + c.owned, c.owner);
    const std::map<std::string, TEntry> before = FolderEntries(shared);
    const TExporterRun run = RunAsRunner(ExporterProgram(), sandbox, c.arguments, shared);
    if (c.exitCode != 0) {
      ExpectRefusedAndUntouched(run, before, shared);
      continue;
    }
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    std::ifstream replaced(shared + "/" + c.owned);
    std::string first;
    replaced >> first;
    EXPECT_NE(first, "old");
    for (const auto& [name, entry] : FolderEntries(shared)) {
      EXPECT_NE(name.front(), '.') << "left behind: " << name;
    }
  }
}

TEST(ExporterProtectedDestinations, RunsAsAnotherUserFromABuildInAClosedHome) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "running as another user needs root";
  }
  // The program where a clone in /root would have it: in a folder only its owner can enter.
  const TScratchFolder home;
  ASSERT_EQ(chmod(home.Path().c_str(), 0700), 0);
  const std::string program = home.File("korvane-export");
  fs::copy_file(ExporterProgram(), program);
  const TScratchFolder sandbox;
  ASSERT_EQ(chmod(sandbox.Path().c_str(), 0777), 0);
  const TExporterRun run =
      RunAsRunner(program, sandbox, {"calibration", "-o", "c.pdf"}, sandbox.Path());
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_TRUE(fs::exists(sandbox.File("c.pdf")));
}

struct AppendOnlyCase {
  const char* name;
  std::string appendOnly;  // a file or folder made append-only
  bool folder;
  std::vector<std::string> arguments;
};

TEST(ExporterProtectedDestinations, AppendOnlyFilesAndFoldersAreRefusedBeforeDrawing) {
  const AppendOnlyCase cases[] = {
      {"an append-only PDF", "c.pdf", false, {"calibration", "-o", "c.pdf"}},
      {"an append-only text", "c.txt", false, {"calibration", "-o", "c.txt"}},
      {"an append-only third page",
       "p-3.png",
       false,
       {"protractor", "--device-dpi", "200", "-o", "p.png"}},
      {"a new file in an append-only folder", "in", true, {"calibration", "-o", "in/c.pdf"}},
      {"a new page in an append-only folder", "in", true, {"calibration", "-o", "in/c.svg"}},
  };
  for (const AppendOnlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    const std::string path = folder.File(c.appendOnly);
    if (c.folder) {
      fs::create_directory(path);
    } else {
      std::ofstream(path) << "old";
    }
    if (!SetAppendOnly(path, true)) {
      GTEST_SKIP() << "no append-only files here (needs root and a file system that has them)";
    }
    const std::map<std::string, TEntry> before = FolderEntries(folder.Path());
    const TExporterRun run = RunExporter(c.arguments, folder.Path());
    // Cleared first, so that a failed expectation still leaves a folder that can be removed.
    EXPECT_TRUE(SetAppendOnly(path, false));
    ExpectRefusedAndUntouched(run, before, folder.Path());
  }
}

}  // namespace
