// Start-up and an export ask nothing of the printing system: a print server of the test's own,
// a socket that only counts who connects to it, stands where CUPS would be. The first print
// command is the first to reach it.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Application.h"
#include "DCalibrate.h"
#include "ExporterRuns.h"
#include "Printer.h"
#include "QtPrintingService.h"
#include "TestSession.h"

namespace fs = std::filesystem;

namespace {

// Listens on a socket in its own folder and counts the connections, closing each at once.
class CountingPrintServer {
 public:
  CountingPrintServer() {
    char pattern[] = "/tmp/korvane-no-cups-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      return;
    }
    folder_ = pattern;
    path_ = folder_ + "/cups.sock";
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path_.c_str());
    if (listener_ < 0 ||
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 16) != 0) {
      return;
    }
    thread_ = std::thread([this] {
      for (;;) {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0 || stopping_) {
          if (connection >= 0) {
            close(connection);
          }
          return;
        }
        ++connections_;
        close(connection);
      }
    });
  }

  ~CountingPrintServer() {
    if (thread_.joinable()) {
      stopping_ = true;
      // Wakes the accepting thread with one last connection.
      const int wake = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path_.c_str());
      connect(wake, reinterpret_cast<sockaddr*>(&address), sizeof(address));
      close(wake);
      thread_.join();
    }
    if (listener_ >= 0) {
      close(listener_);
    }
    if (!folder_.empty()) {
      fs::remove_all(folder_);
    }
  }
  CountingPrintServer(const CountingPrintServer&) = delete;
  CountingPrintServer& operator=(const CountingPrintServer&) = delete;

  bool Listening() const { return thread_.joinable(); }
  const std::string& Path() const { return path_; }
  const std::string& Folder() const { return folder_; }
  int Connections() const { return connections_; }

 private:
  std::string folder_;
  std::string path_;
  int listener_ = -1;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
};

CountingPrintServer* g_server = nullptr;

TEST(PrintServerContact, StartUpAndAnExportAskNothingOfIt) {
  ASSERT_TRUE(g_server->Listening());
  {
    TestSession session;
    Application->ProcessMessages();
    EXPECT_FALSE(TQtPrintingService::Instance()->Made()) << "the system printer was made at start";
    EXPECT_EQ(g_server->Connections(), 0) << "start-up asked the print server";
  }
  TScratchFolder folder;
  const TExporterRun run = RunExporter({"protractor", "-o", "sheets.pdf"}, folder.Path());
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(g_server->Connections(), 0) << "the exporter asked the print server";
}

TEST(PrintServerContact, TheFirstPrintCommandIsTheFirstToAskIt) {
  TestSession session;
  Printer()->SetTarget(&TestSession::SystemPrinters());
  session.AnswerDialog(1, true);
  frmCalibrate->btnTestPrint->Click();
  EXPECT_TRUE(TQtPrintingService::Instance()->Made());
  EXPECT_GT(g_server->Connections(), 0) << "the print command did not reach the print server";
  // This server answers nothing, so the command ends in one message.
  EXPECT_EQ(session.Errors().size(), 1u);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    CountingPrintServer server;
    g_server = &server;
    // libcups, in this program and in the exporter it runs, reads these before its first
    // request.
    setenv("CUPS_SERVER", server.Path().c_str(), 1);
    setenv("CUPS_SERVERROOT", server.Folder().c_str(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    result = RUN_ALL_TESTS();
    g_server = nullptr;
  }
  return result;
}
