// The built program started where no graphical display can be had: one plain line on standard
// error and exit code 1, never a crash.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Starts the built program as a child process in environments where no display can be reached,
// then checks its two output streams and how it ended. RunProgram builds the environment, forks,
// reads both pipes to their end and only then collects the exit status, handing everything back in
// an Outcome. The program's path is derived from the test's own executable, so it relies on the
// layout of the build tree and on Linux's /proc.
extern char** environ;

namespace {

// The program sits beside the tests folder in the build tree.
std::string ProgramPath() {
  // A test at build/tests/x gives build after two parent_path calls, whatever the working
  // directory, and so build/app/korvane.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "app" / "korvane").string();
}

// A display number with no X server behind it.
std::string MissingDisplay() {
  // Either a socket or a lock file rules a number out: if 99 has only a lock file and 100 has
  // neither, the result is ":100".
  for (int number = 99; number < 1099; ++number) {
    struct stat info;
    if (stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &info) != 0 &&
        stat(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), &info) != 0) {
      return ":" + std::to_string(number);
    }
  }
  return ":1099";
}

// The code counts only when exited is true. The defaults, returned when the pipes cannot be made,
// mean neither an exit nor a signal, so the test stops at its check of exited.
struct Outcome {
  bool exited = false;
  int code = -1;
  int signal = 0;
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t got;
  // End of file comes only once every write end of the pipe is closed. An interrupted read is
  // tried again; any other error ends the loop and keeps the text so far.
  while ((got = read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  return text;
}

// Runs the program with this process's environment less the display variables, plus extra.
Outcome RunProgram(const std::vector<std::string>& extra) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
        name != "XDG_RUNTIME_DIR" && name != "XDG_SESSION_TYPE") {
      variables.push_back(variable);
    }
  }
  // Added after the filter, so a case can set the very variables that were removed.
  variables.insert(variables.end(), extra.begin(), extra.end());
  std::vector<char*> envp;
  // By reference, because envp points into these strings: variables must not change until execve
  // has run.
  for (std::string& variable : variables) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);
  std::string program = ProgramPath();
  char* argv[] = {program.data(), nullptr};

  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    execve(argv[0], argv, envp.data());
    // Reached only if execve fails. _exit skips the exit handlers and buffers copied from the test
    // process, and 127 cannot pass for the expected 1.
    _exit(127);
  }
  // The parent's own write ends must go first, or ReadAll would wait forever for the end of file.
  close(out[1]);
  close(err[1]);
  Outcome outcome;
  outcome.out = ReadAll(out[0]);
  outcome.err = ReadAll(err[0]);
  close(out[0]);
  close(err[0]);
  int status = 0;
  // Waiting comes after reading, since a child blocked on a full pipe could not exit.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.exited = WIFEXITED(status);
  outcome.code = outcome.exited ? WEXITSTATUS(status) : -1;
  outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return outcome;
}

TEST(NoDisplay, OneLineOnStandardErrorAndExitCodeOne) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
  const std::string missing = MissingDisplay();
  // A runtime folder of the test's own, with no compositor's socket in it.
  char pattern[] = "/tmp/korvane-runtime-XXXXXX";
  // mkdtemp writes the final name into pattern itself, so the copy is taken afterwards.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string runtime = pattern;
  const struct {
    const char* name;
    std::vector<std::string> environment;
    std::vector<std::string> mentions;
  } cases[] = {
      {"no display variable at all", {}, {"DISPLAY is not set", "WAYLAND_DISPLAY is not set"}},
      {"DISPLAY names a display that does not exist", {"DISPLAY=" + missing}, {missing}},
      {"the X11 platform asked for, no display", {"QT_QPA_PLATFORM=xcb"}, {"DISPLAY is not set"}},
      {"the Wayland platform asked for, no display",
       {"QT_QPA_PLATFORM=wayland"},
       {"WAYLAND_DISPLAY is not set"}},
      // Qt's Wayland library, where installed, would print a line of its own here.
      {"a Wayland display without a runtime folder",
       {"WAYLAND_DISPLAY=korvane-no-such-socket"},
       {"\"korvane-no-such-socket\"", "XDG_RUNTIME_DIR is not set", "DISPLAY is not set"}},
      {"a Wayland display whose socket does not exist",
       {"WAYLAND_DISPLAY=korvane-no-such-socket", "XDG_RUNTIME_DIR=" + runtime,
        "XDG_SESSION_TYPE=wayland"},
       {runtime + "/korvane-no-such-socket"}},
      {"a Wayland socket missing, then an X display missing",
       {"WAYLAND_DISPLAY=korvane-no-such-socket", "XDG_RUNTIME_DIR=" + runtime,
        "DISPLAY=" + missing},
       {missing}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunProgram(c.environment);
    EXPECT_EQ(outcome.signal, 0) << "the program crashed";
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "");
    // Needed before the next check: for an empty text, size() - 1 wraps round to npos, which is
    // also what find returns, and the two would compare equal.
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "exactly one line, got:\n"
                                                              << outcome.err;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(outcome.err.rfind("korvane: ", 0), 0u) << outcome.err;
    for (const std::string& words : c.mentions) {
      EXPECT_NE(outcome.err.find(words), std::string::npos) << words << " in " << outcome.err;
    }
  }
  rmdir(runtime.c_str());
}

}  // namespace
