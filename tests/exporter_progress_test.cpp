// korvane-export shows the page it draws, of how many, on a terminal only: one line rewritten in
// place and erased at the end; a pipe or a file gets nothing of it.

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExporterRuns.h"

namespace {

// Runs the exporter in folder with its standard error on a pseudo-terminal of the test's own
// (standard output to a file of the folder); what the terminal received, and the exit code.
std::pair<std::string, int> RunOnTerminal(const std::vector<std::string>& arguments,
                                          const std::string& folder) {
  int terminal = -1;
  int side = -1;
  if (openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0) {
    return {"openpty failed", -1};
  }
  const std::string command =
      "cd '" + folder + "' && exec " + ExporterCommand(arguments) + " >out.txt </dev/null";
  const pid_t child = fork();
  if (child == 0) {
    close(terminal);
    dup2(side, STDERR_FILENO);
    close(side);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(side);
  std::string received;
  char buffer[4096];
  for (;;) {
    const ssize_t read = ::read(terminal, buffer, sizeof buffer);
    if (read > 0) {
      received.append(buffer, static_cast<std::size_t>(read));
    } else if (read < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // the other side closed: EIO once the program has ended
    }
  }
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  return {received, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(ExporterProgress, ATerminalSeesThePageBeingDrawnThenNothing) {
  const TScratchFolder folder;
  for (const char* output : {"r.png", "r.pdf"}) {
    SCOPED_TRACE(output);
    const auto [shown, code] = RunOnTerminal(
        {"ring", "--diameter", "457.2", "--device-dpi", "200", "-o", output}, folder.Path());
    ASSERT_EQ(code, 0) << shown;
    // A terminal turns each line feed into a return and a line feed: none may come.
    EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
    for (int page = 1; page <= 7; ++page) {
      EXPECT_NE(shown.find("\rkorvane-export: drawing page " + std::to_string(page) + " of 7"),
                std::string::npos)
          << page;
    }
    // Erased at the end: the last thing written is a line of blanks and a return.
    const std::size_t last = shown.rfind('\r', shown.size() - 2);
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(shown.back(), '\r');
    EXPECT_EQ(shown.substr(last + 1, shown.size() - last - 2).find_first_not_of(' '),
              std::string::npos);
  }
}

TEST(ExporterProgress, ARefusedCommandShowsOnlyItsMessage) {
  const TScratchFolder folder;
  const auto [shown, code] =
      RunOnTerminal({"ring", "--diameter", "457.2", "--pages", "Z9", "-o", "r.png"}, folder.Path());
  EXPECT_EQ(code, 2);
  EXPECT_EQ(shown.find("drawing page"), std::string::npos) << shown;
  EXPECT_NE(shown.find("korvane-export: --pages:"), std::string::npos) << shown;
}

TEST(ExporterProgress, APipeOrAFileGetsNothingOfIt) {
  const TScratchFolder folder;
  const TExporterRun piped = RunExporter(
      {"ring", "--diameter", "457.2", "--device-dpi", "200", "-o", "r.png"}, folder.Path());
  EXPECT_EQ(piped.ExitCode, 0);
  EXPECT_EQ(piped.Err, "");
  const std::string command =
      "cd '" + folder.Path() + "' && " +
      ExporterCommand({"ring", "--diameter", "457.2", "--device-dpi", "200", "-o", "r.pdf"}) +
      " 2>err.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(folder.File("err.txt"));
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "");
}

}  // namespace
