/*
 * Makes exporter runs fail through the system or through awkward file names, and checks that the
 * user gets one readable line with the reason and that no output stays behind. Each case is a
 * piece of shell text put before the exporter's command, its arguments and a redirect. A last test
 * shows the opposite: a limit the exporter can raise itself does not stop the run.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "ExporterRuns.h"

namespace {

// A file-size limit of the run's own makes every write past 4 KB fail with the system's
// "File too large"; the message itself is shorter than that.
const std::string kFourKilobytes = "ulimit -f 4; trap '' XFSZ; ";

struct MessageCase {
  const char* name;
  // Goes straight before the exporter's command, so it ends either in "; " or, with "exec
  // prlimit", in a space that makes the exporter prlimit's own command. A signal ignored by trap
  // stays ignored in the started program, so the write returns EFBIG instead of ending it.
  std::string setUp;
  std::vector<std::string> arguments;
  // ">&-" starts the exporter with standard output closed, so its writes fail with EBADF.
  std::string outRedirect;
  int exitCode;
  std::vector<std::string> shown;  // each must be in the one line
};

TEST(ExporterMessages, OneLineWithTheSystemsReason) {
  const MessageCase cases[] = {
      {"a PDF past the size limit",
       kFourKilobytes,
       {"protractor", "-o", "big.pdf"},
       "",
       1,
       {"\"big.pdf\"", SystemReason(EFBIG)}},
      {"a PNG page past the size limit",
       kFourKilobytes,
       {"protractor", "--device-dpi", "300", "-o", "big.png"},
       "",
       1,
       {"\"big-1.png\"", SystemReason(EFBIG)}},
      {"an SVG page past the size limit",
       kFourKilobytes,
       {"protractor", "-o", "big.svg"},
       "",
       1,
       {"\"big-1.svg\"", SystemReason(EFBIG)}},
      {"a text past the size limit",
       kFourKilobytes,
       {"protractor", "-o", "big.txt"},
       "",
       1,
       {"\"big.txt\"", SystemReason(EFBIG)}},
      {"a name with a newline and a terminal escape",
       "",
       {"calibration", "-o", "a\nb\x1b[31m/x.pdf"},
       "",
       2,
       {"\"a\\nb\\x1b[31m/x.pdf\"", "does not exist"}},
      {"a name with a quote and bytes that are not UTF-8",
       "",
       {"calibration", "-o", "q\"\xff/x.svg"},
       "",
       2,
       {"\"q\\\"\\xff/x-1.svg\""}},
      // Too few to start Qt's fonts and threads: refused before any file is made.
      {"PNG pages with five open files allowed",
       "exec prlimit --nofile=5 ",
       {"protractor", "--device-dpi", "300", "-o", "p.png"},
       "",
       1,
       {"ulimit -n"}},
      {"a PDF with five open files allowed",
       "exec prlimit --nofile=5 ",
       {"ring", "--diameter", "300", "-o", "r.pdf", "--whole", "w.svg"},
       "",
       1,
       {"ulimit -n"}},
      {"help with standard output closed", "", {"--help"}, ">&-", 1, {SystemReason(EBADF)}},
      {"version with standard output closed", "", {"--version"}, ">&-", 1, {SystemReason(EBADF)}},
      {"help past the size limit",
       "ulimit -f 1; trap '' XFSZ; ",
       {"--help"},
       ">help",
       1,
       {SystemReason(EFBIG)}},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    const TExporterRun run = RunExporterAfter(c.setUp, c.arguments, folder.Path(), c.outRedirect);
    EXPECT_EQ(run.ExitCode, c.exitCode) << run.Err;
    const std::vector<std::string> lines = SplitLines(run.Err);
    ASSERT_EQ(lines.size(), 1u) << run.Err;
    EXPECT_EQ(lines[0].rfind("korvane-export: ", 0), 0u) << lines[0];
    // The escape byte from the file name must arrive as the four characters \x1b, or it would act
    // on the user's terminal.
    EXPECT_EQ(lines[0].find('\x1b'), std::string::npos) << lines[0];
    for (const std::string& words : c.shown) {
      EXPECT_NE(lines[0].find(words), std::string::npos) << words << " in " << lines[0];
    }
    const std::vector<std::string> left = folder.Names();
    // The shell itself creates "help" for the ">help" redirect before the exporter starts. front()
    // is reached only on failure, when the list cannot be empty.
    EXPECT_TRUE(left.empty() || left == std::vector<std::string>{"help"}) << left.front();
  }
}

// The colon in "5:" lowers the soft limit alone; plain "5" lowers the hard limit too, which is why
// the cases above fail.
TEST(ExporterMessages, ALowSoftLimitOfOpenFilesIsRaisedToWhatARunNeeds) {
  const TScratchFolder folder;
  const TExporterRun run = RunExporterAfter(
      "exec prlimit --nofile=5: ", {"protractor", "--device-dpi", "300", "-o", "p.png"},
      folder.Path());
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"p-1.png", "p-2.png", "p-3.png", "p-4.png"}));
}

}  // namespace
