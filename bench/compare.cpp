// Runs two commands in turn, several times each, and prints the median wall time, median peak
// memory and median processor time (user and system, every thread) of each as a whole process:
//   korvane_compare [--runs N] [--window CAPTION] -- COMMAND... -- BARE...
// prints "TIME_MS BARE_TIME_MS PEAK_KB BARE_PEAK_KB CPU_MS BARE_CPU_MS". With --window, a run
// lasts from the start of the process until a window of that caption is mapped under DISPLAY;
// the window is then asked to close, and the process must end with exit code 0.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double milliseconds = 0;
  long peakKilobytes = 0;
  double cpuMilliseconds = 0;
};

double Milliseconds(const timeval& time) {
  return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}

bool HasCaption(Display* display, Window window, const std::string& caption) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) {
    return false;
  }
  const bool match = caption == name;
  XFree(name);
  return match;
}

// The window once it is mapped; 0 after 20 seconds without it.
Window WaitForWindow(Display* display, const std::string& caption) {
  const auto end = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < end) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && HasCaption(display, event.xmap.window, caption)) {
        return event.xmap.window;
      }
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 100);
  }
  return 0;
}

// As the window system's close box would.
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

pid_t Start(const std::vector<char*>& command, bool window) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (window) {
      setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvp(command[0], command.data());
    _exit(127);
  }
  return pid;
}

bool RunOnce(const std::vector<char*>& command, Display* display, const std::string& caption,
             Run& run) {
  if (display != nullptr) {
    XSync(display, True);  // forget the windows of earlier runs
  }
  const auto start = Clock::now();
  const pid_t pid = Start(command, display != nullptr);
  auto end = start;
  if (display != nullptr) {
    const Window window = WaitForWindow(display, caption);
    end = Clock::now();
    if (window == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      std::fprintf(stderr, "%s: the window \"%s\" was not shown\n", command[0], caption.c_str());
      return false;
    }
    AskToClose(display, window);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (display == nullptr) {
    end = Clock::now();
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: did not end with exit code 0\n", command[0]);
    return false;
  }
  run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
  run.peakKilobytes = usage.ru_maxrss;
  run.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
  return true;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 11;
  std::string caption;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc) {
      caption = argv[++i];
    }
  }
  std::vector<char*> commands[2];
  for (int which = 0; which < 2 && i < argc; ++which) {
    for (++i; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
      commands[which].push_back(argv[i]);
    }
    commands[which].push_back(nullptr);
  }
  if (commands[0].size() < 2 || commands[1].size() < 2) {
    std::fprintf(stderr, "usage: %s [--runs N] [--window CAPTION] -- COMMAND... -- BARE...\n",
                 argv[0]);
    return 2;
  }
  Display* display = nullptr;
  if (!caption.empty()) {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
      std::fprintf(stderr, "no X display\n");
      return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
  }
  std::vector<double> times[2];
  std::vector<long> peaks[2];
  std::vector<double> cpus[2];
  // One run of each first, to fill the file cache; then the two in turn.
  for (int round = -1; round < runs; ++round) {
    for (int which = 0; which < 2; ++which) {
      Run run;
      if (!RunOnce(commands[which], display, caption, run)) {
        return 1;
      }
      if (round >= 0) {
        times[which].push_back(run.milliseconds);
        peaks[which].push_back(run.peakKilobytes);
        cpus[which].push_back(run.cpuMilliseconds);
      }
    }
  }
  std::printf("%.2f %.2f %ld %ld %.2f %.2f\n", Median(times[0]), Median(times[1]), Median(peaks[0]),
              Median(peaks[1]), Median(cpus[0]), Median(cpus[1]));
  if (display != nullptr) {
    XCloseDisplay(display);
  }
  return 0;
}
