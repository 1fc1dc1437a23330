// Every file the exporter puts in place is on disk before its rename, so that a machine that
// stops during an export leaves each name with a whole file: the old one or the new one. The
// program's writes, syncs and renames are logged from inside it (SyncLog.cpp).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ExporterRuns.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

// "" when every rename of a temporary came after a sync of that file, or of its file system,
// that followed the file's last write; otherwise the first rename that did not.
std::string UnsyncedRename(const std::vector<std::string>& log) {
  std::map<std::string, bool> onDisk;
  for (const std::string& line : log) {
    if (line.rfind("write ", 0) == 0) {
      onDisk[line.substr(6)] = false;
    } else if (line.rfind("sync ", 0) == 0) {
      onDisk[line.substr(5)] = true;
    } else if (line == "syncfs") {
      for (auto& [file, synced] : onDisk) {
        synced = true;
      }
    } else if (line.rfind("rename ", 0) == 0) {
      const std::string file = line.substr(7);
      if (file.find("/.korvane-") != std::string::npos && !onDisk[file]) {
        return file;
      }
    }
  }
  return "";
}

int Renames(const std::vector<std::string>& log) {
  int count = 0;
  for (const std::string& line : log) {
    count += line.rfind("rename ", 0) == 0 && line.find(".korvane-") != std::string::npos;
  }
  return count;
}

TEST(ExporterDurability, EveryFileIsOnDiskBeforeItsRename) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int files;
  } cases[] = {
      {"one PDF", {"protractor", "-o", "p.pdf"}, 1},
      {"a trace", {"altitude", "-o", "t.txt"}, 1},
      {"SVG pages, copies among them", {"protractor", "--copies", "3", "-o", "p.svg"}, 12},
      {"PNG pages",
       {"calibration", "--copies", "2", "--device-dpi", "200", "--resolution", "200,200", "-o",
        "c.png"},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TScratchFolder folder;
    const std::string log = folder.File("sync.log");
    const TExporterRun run = RunExporterAfter(
        "export KORVANE_SYNC_LOG='" + log + "' LD_PRELOAD='" KORVANE_SYNC_LOG_MODULE "'; ",
        c.arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = ReadLines(log);
    ASSERT_EQ(Renames(lines), c.files) << "the log does not show the renames";
    EXPECT_EQ(UnsyncedRename(lines), "");
  }
}

}  // namespace
