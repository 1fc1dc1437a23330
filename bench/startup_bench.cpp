// The real program from its start to its main window mapped on the screen, and the peak memory
// of that run, under the X server of DISPLAY (scripts/bench.sh starts a private Xvfb).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

const char* const kMainCaption = "Help with setting circles - Main Menu";

bool IsMainWindow(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) {
    return false;
  }
  const bool main = std::string(name) == kMainCaption;
  XFree(name);
  return main;
}

// The main window once it is mapped; 0 if that takes longer than the limit.
Window WaitForMainWindow(Display* display, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && IsMainWindow(display, event.xmap.window)) {
        return event.xmap.window;
      }
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 100);
  }
  return 0;
}

// As the window system's close box would: the main window's closing ends the program.
void AskToClose(Display* display, Window window) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
}

pid_t StartProgram() {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(KORVANE_PROGRAM, KORVANE_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

void BM_StartToMainWindow(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    state.SkipWithError("no X display: run scripts/bench.sh, which starts one");
    return;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  long peakKilobytes = 0;
  for (auto _ : state) {
    XSync(display, True);  // forget the windows of earlier runs
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartProgram();
    const Window main = WaitForMainWindow(display, std::chrono::seconds(20));
    const auto shown = std::chrono::steady_clock::now();
    if (main == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      state.SkipWithError("the main window was not shown");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    AskToClose(display, main);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end with exit code 0 when its window closed");
      break;
    }
  }
  state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024;
  XCloseDisplay(display);
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
