/*
 * Prepares a folder in some awkward state, runs the exporter in it and compares everything there
 * with what should be there. The test takes a snapshot once a row has made its folder, runs, and
 * lets the row turn a copy of that snapshot into the expected state, so whatever a row does not
 * mention must stay as it was. A file the run writes carries a marker in place of its content,
 * which the comparison then checks more loosely.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ExporterRuns.h"

namespace {

namespace fs = std::filesystem;

// Marks a file the run must have written anew: its content is not the old one and not empty.
const std::string kWritten = "<written>";

// The unnamed stream is closed before chmod, so a file can be filled and then made read-only, as
// with 0444. A mode set afterwards is also exact, where one given on creation would lose the bits
// in the umask.
void MakeFile(const std::string& path, const std::string& content, unsigned mode) {
  std::ofstream(path, std::ios::binary) << content;
  chmod(path.c_str(), mode);
}

// A relative target is read from the link's own folder, and it need not exist, which the rows for
// dangling links and loops use. A failed ASSERT leaves this function only; the caller goes on.
void MakeLink(const std::string& target, const std::string& path) {
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << path;
}

bool MakeDevice(const std::string& path) {
  // A character device like the null device, made in the test's own folder.
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// The mask can only be read by setting it, so it goes to 0 for a moment and is put back at once.
// With a mask of 022 the result is 0666 & ~022 = 0644.
unsigned NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The length includes the ending and must not be below it, as the unsigned difference would wrap.
// Page names gain -1 before the ending, so Long(248, ".svg") is written as 244 + 2 + 4 = 250
// bytes. At 255 bytes, the usual limit for a name on Linux, a temporary name made by lengthening
// this one would not fit.
std::string Long(std::size_t bytes, const std::string& ending) {
  return std::string(bytes - ending.size(), 'n') + ending;
}

struct DestinationCase {
  const char* name;
  std::function<void(const std::string& folder)> prepare;
  std::vector<std::string> arguments;
  // 0 when the files are placed, 1 when writing fails, 2 when the destination is refused. The rows
  // with 1 or 2 allow no change at all.
  int exitCode;
  // From the entries before to those expected after; nothing to do when nothing may change.
  std::function<void(std::map<std::string, TEntry>& entries)> change;
  bool needsRoot = false;
  bool needsNonRoot = false;
  // With XFSZ ignored, a write past the size limit returns an error and does not end the program
  // by a signal, so the run can still report it and exit with 1.
  std::string setUp = "";  // shell commands before the run
};

// Replaces or adds the whole entry. Where the output is a link, the name given is the file behind
// it, so the link's own entry stays as it was and the run must not put a file in its place.
void Written(std::map<std::string, TEntry>& entries, const std::string& name, unsigned mode) {
  entries[name] = TEntry{'f', mode, kWritten, "", 0};
}

const std::vector<std::string> kSmallPages = {"--device-dpi", "200"};

// Not for .txt outputs: a grid is refused for a text trace, so those rows write out their
// arguments without one.
std::vector<std::string> Arguments(const std::string& sheet, const std::string& output) {
  std::vector<std::string> arguments = {sheet, "-o", output};
  arguments.insert(arguments.end(), kSmallPages.begin(), kSmallPages.end());
  return arguments;
}

// Built on call, because the mode of a new file depends on the umask of this process. The lambdas
// run after this function has returned and so must capture fresh by value.
std::vector<DestinationCase> Cases() {
  const unsigned fresh = NewFileMode();
  return {
      {"a page name taken by a folder keeps every old page",
       [](const std::string& f) {
         // Pages 1 to 3 could be replaced and only page 4 is blocked, yet all three must still
         // hold their old text afterwards.
         for (int page = 1; page <= 3; ++page) {
           MakeFile(f + "/sheet-" + std::to_string(page) + ".png", "old " + std::to_string(page),
                    0600);
         }
         fs::create_directory(f + "/sheet-4.png");
       },
       Arguments("protractor", "sheet.png"), 2, nullptr},
      {"a PNG set that fails while written keeps every old page",
       [](const std::string& f) {
         for (int page = 1; page <= 4; ++page) {
           MakeFile(f + "/sheet-" + std::to_string(page) + ".png", "old " + std::to_string(page),
                    0600);
         }
       },
       {"protractor", "--device-dpi", "300", "-o", "sheet.png"},
       1,
       nullptr,
       false,
       false,
       // Past 150 KB every write fails: the first page (about 200 KB) is cut short.
       "ulimit -f 150; trap '' XFSZ; "},
      {"a PDF that cannot be written whole keeps the old file",
       [](const std::string& f) { MakeFile(f + "/x.pdf", "old", 0600); },
       Arguments("protractor", "x.pdf"), 1, nullptr, false, false, "ulimit -f 4; trap '' XFSZ; "},
      {"a replaced page keeps its mode, a new one follows the umask",
       [](const std::string& f) { MakeFile(f + "/cal-1.png", "old", 0600); },
       {"calibration", "--copies", "2", "-o", "cal.png", "--device-dpi", "200"},
       0,
       [fresh](auto& e) {
         Written(e, "cal-1.png", 0600);
         Written(e, "cal-2.png", fresh);
       }},
      {"a replaced PDF keeps its mode",
       [](const std::string& f) { MakeFile(f + "/x.pdf", "old", 0640); },
       Arguments("calibration", "x.pdf"), 0, [](auto& e) { Written(e, "x.pdf", 0640); }},
      {"a replaced text keeps its mode",
       [](const std::string& f) { MakeFile(f + "/x.txt", "old", 0604); },
       {"calibration", "-o", "x.txt"},
       0,
       [](auto& e) { Written(e, "x.txt", 0604); }},
      {"a link to a PDF: the file it names is replaced",
       [](const std::string& f) {
         fs::create_directory(f + "/real");
         MakeFile(f + "/real/x.pdf", "old", 0640);
         MakeLink("real/x.pdf", f + "/out.pdf");
       },
       Arguments("calibration", "out.pdf"), 0, [](auto& e) { Written(e, "real/x.pdf", 0640); }},
      {"a link to a text: the file it names is replaced",
       [](const std::string& f) {
         MakeFile(f + "/real.txt", "old", 0600);
         MakeLink("real.txt", f + "/out.txt");
       },
       {"calibration", "-o", "out.txt"},
       0,
       [](auto& e) { Written(e, "real.txt", 0600); }},
      {"a link to a page: the file it names is replaced",
       [](const std::string& f) {
         MakeFile(f + "/real.png", "old", 0600);
         // The link bears the name of the page, since out.png is written as out-1.png.
         MakeLink("real.png", f + "/out-1.png");
       },
       Arguments("calibration", "out.png"), 0, [](auto& e) { Written(e, "real.png", 0600); }},
      {"a dangling link: the file it names is made",
       [](const std::string& f) { MakeLink("made.svg", f + "/out-1.svg"); },
       Arguments("calibration", "out.svg"), 0, [fresh](auto& e) { Written(e, "made.svg", fresh); }},
      {"a link into a missing folder",
       [](const std::string& f) { MakeLink("gone/x.pdf", f + "/x.pdf"); },
       Arguments("calibration", "x.pdf"), 2, nullptr},
      {"a loop of links",
       [](const std::string& f) {
         MakeLink("b.pdf", f + "/a.pdf");
         MakeLink("a.pdf", f + "/b.pdf");
       },
       Arguments("calibration", "a.pdf"), 2, nullptr},
      {"a pipe of the test's own",
       [](const std::string& f) { ASSERT_EQ(mkfifo((f + "/x.txt").c_str(), 0600), 0); },
       {"calibration", "-o", "x.txt"},
       2,
       nullptr},
      {"a link to a pipe",
       [](const std::string& f) {
         // An ordinary open for writing waits until a pipe has a reader, and here there is none: a
         // run that opened it that way would hang, not fail.
         ASSERT_EQ(mkfifo((f + "/fifo").c_str(), 0600), 0);
         MakeLink("fifo", f + "/x-1.png");
       },
       Arguments("calibration", "x.png"), 2, nullptr},
      {"a link to a device node of the test's own, PDF",
       [](const std::string& f) {
         ASSERT_TRUE(MakeDevice(f + "/node"));
         MakeLink("node", f + "/out.pdf");
       },
       Arguments("calibration", "out.pdf"), 2, nullptr, true},
      {"a link to a device node of the test's own, text",
       [](const std::string& f) {
         ASSERT_TRUE(MakeDevice(f + "/node"));
         MakeLink("node", f + "/out.txt");
       },
       {"calibration", "-o", "out.txt"},
       2,
       nullptr,
       true},
      {"a device node of the test's own as a page",
       [](const std::string& f) { ASSERT_TRUE(MakeDevice(f + "/out-1.png")); },
       Arguments("calibration", "out.png"), 2, nullptr, true},
      {"a folder in the destination's place",
       [](const std::string& f) { fs::create_directory(f + "/x.pdf"); },
       Arguments("calibration", "x.pdf"), 2, nullptr},
      {"a missing folder", [](const std::string&) {}, Arguments("calibration", "missing/x.pdf"), 2,
       nullptr},
      {"a file in the folder's place",
       [](const std::string& f) { MakeFile(f + "/file", "", 0600); },
       Arguments("calibration", "file/x.png"), 2, nullptr},
      {"a read-only folder",
       [](const std::string& f) {
         fs::create_directory(f + "/locked");
         chmod((f + "/locked").c_str(), 0555);
       },
       Arguments("calibration", "locked/x.pdf"), 2, nullptr, false, true},
      {"a read-only file",
       [](const std::string& f) { MakeFile(f + "/x.txt", "old", 0444); },
       {"calibration", "-o", "x.txt"},
       2,
       nullptr,
       false,
       true},
      {"a PDF name that is not UTF-8", [](const std::string&) {},
       Arguments("calibration", "bad\xff.pdf"), 0,
       [fresh](auto& e) { Written(e, "bad\xff.pdf", fresh); }},
      {"a page name that is not UTF-8", [](const std::string&) {},
       Arguments("calibration", "bad\xff\xfe.png"), 0,
       [fresh](auto& e) { Written(e, "bad\xff\xfe-1.png", fresh); }},
      {"a 250-byte text name",
       [](const std::string&) {},
       {"calibration", "-o", Long(250, ".txt")},
       0,
       [fresh](auto& e) { Written(e, Long(250, ".txt"), fresh); }},
      {"a 250-byte page name", [](const std::string&) {},
       Arguments("calibration", Long(248, ".svg")), 0,
       [fresh](auto& e) { Written(e, std::string(244, 'n') + "-1.svg", fresh); }},
      {"a 255-byte PDF name replacing a file",
       [](const std::string& f) { MakeFile(f + "/" + Long(255, ".pdf"), "old", 0600); },
       Arguments("calibration", Long(255, ".pdf")), 0,
       [](auto& e) { Written(e, Long(255, ".pdf"), 0600); }},
  };
}

// Compares whole folders: the same names, and each entry's type, mode, content and link target.
void ExpectEntries(const std::map<std::string, TEntry>& actual,
                   const std::map<std::string, TEntry>& expected,
                   const std::map<std::string, TEntry>& before) {
  for (const auto& [name, entry] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      ADD_FAILURE() << "missing: " << name;
      continue;
    }
    const TEntry& got = found->second;
    // The new content is not known beforehand, so it must only be present and, if the name was
    // there before, differ from the old. A file new to the folder has no old entry to compare
    // with.
    if (entry.Content == kWritten) {
      EXPECT_EQ(got.Type, 'f') << name;
      EXPECT_EQ(got.Mode, entry.Mode) << name;
      EXPECT_FALSE(got.Content.empty()) << name;
      const auto old = before.find(name);
      if (old != before.end()) {
        EXPECT_NE(got.Content, old->second.Content) << name << " was not replaced";
      }
      continue;
    }
    EXPECT_TRUE(got == entry) << "changed: " << name << " (type " << got.Type << ", mode "
                              << std::oct << got.Mode << std::dec << ", link " << got.Link << ")";
  }
  // The other direction: an unexpected name, such as a temporary file or a page of a failed set,
  // shows up only here.
  for (const auto& [name, entry] : actual) {
    EXPECT_EQ(expected.count(name), 1u) << "left behind: " << name;
  }
}

TEST(ExporterDestinations, EachFolderIsWhatTheRunMayMakeOfIt) {
  const bool root = geteuid() == 0;
  for (const DestinationCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    if ((c.needsRoot && !root) || (c.needsNonRoot && root)) {
      continue;  // a device node needs root; root writes in read-only places
    }
    const TScratchFolder folder;
    c.prepare(folder.Path());
    // Any earlier, the row's own entries would count as left behind; any later, the run's changes
    // would pass for the starting state.
    const std::map<std::string, TEntry> before = FolderEntries(folder.Path());
    const TExporterRun run = RunExporterAfter(c.setUp, c.arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, c.exitCode) << run.Err;
    std::map<std::string, TEntry> expected = before;
    // A row with nullptr has an empty function here, and calling it would throw; the expected
    // state is then the snapshot itself.
    if (c.change) {
      c.change(expected);
    }
    ExpectEntries(FolderEntries(folder.Path()), expected, before);
    if (c.exitCode != 0) {
      EXPECT_EQ(SplitLines(run.Err).size(), 1u) << run.Err;
    }
    if (c.exitCode == 2) {
      EXPECT_EQ(run.Err.rfind("korvane-export: -o: ", 0), 0u) << run.Err;
    }
    // Done after the comparison, since the mode 0555 is part of it. Without the write bit, a file
    // left in the folder could not be deleted by a user who is not root.
    if (fs::exists(folder.File("locked"))) {
      chmod(folder.File("locked").c_str(), 0755);
    }
  }
}

}  // namespace
