// The signal clean-up that both programs use, each case in a child process of its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ExporterRuns.h"
#include "SignalCleanup.h"

namespace {

namespace fs = std::filesystem;

struct CleanupCase {
  const char* name;
  // Runs in the child with the folder; returning ends the child with status 0.
  std::function<void(const std::string& folder)> child;
  int endingSignal;  // 0: the child must end normally
  // Compared with the whole folder, so a file too many fails as well as one missing.
  std::vector<std::string> left;
};

void Touch(const std::string& path) {
  std::ofstream(path) << "x";
}

TEST(SignalCleanup, RemovesWhatIsRegisteredAndEndsWithTheSignal) {
  const CleanupCase cases[] = {
      {"a registered file is removed, an unregistered one stays",
       [](const std::string& f) {
         Touch(f + "/kept");
         Touch(f + "/temporary");
         Touch(f + "/placed");
         RegisterTemporary(f + "/temporary");
         // Once unregistered, a file counts as put in place, and the signal must leave it alone.
         UnregisterTemporary(RegisterTemporary(f + "/placed"));
         raise(SIGTERM);
       },
       SIGTERM,
       {"kept", "placed"}},
      {"every signal of the three",
       [](const std::string& f) {
         Touch(f + "/temporary");
         RegisterTemporary(f + "/temporary");
         raise(SIGHUP);
       },
       SIGHUP,
       {}},
      {"a signal while files are put in place waits for them",
       [](const std::string& f) {
         Touch(f + "/temporary");
         RegisterTemporary(f + "/temporary");
         {
           // While this lives, raise returns and the next file is still made. The signal takes
           // effect when the scope ends, so "after" is never written.
           const TSignalsHeld held;
           raise(SIGINT);
           Touch(f + "/placed while held");
         }
         Touch(f + "/after");
       },
       SIGINT,
       {"placed while held"}},
      {"an ignored signal stays ignored",
       [](const std::string& f) {
         // Has to come before the clean-up is set up, which must leave this choice as it finds it.
         // The file is still there after removal has gone out of scope.
         signal(SIGHUP, SIG_IGN);
         Touch(f + "/temporary");
         const TRemovedOnSignal removal(f + "/temporary");
         raise(SIGHUP);
       },
       0,
       {"temporary"}},
  };
  for (const CleanupCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    // The signal ends the process it is raised in, and a fresh child keeps one case's
    // registrations and signal settings from the next.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      c.child(folder.Path());
      // Leaves without running destructors, so the child does not delete the scratch folder that
      // the parent is about to look at, nor go on with the remaining tests.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (c.endingSignal != 0) {
      // The child must die of the signal itself; an exit with some error code would not do.
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), c.endingSignal);
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(folder.Names(), c.left);
  }
}

}  // namespace
