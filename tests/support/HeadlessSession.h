#pragma once
// The program's platform without a display, for the tests and the benchmarks. It runs on Qt's
// offscreen platform whatever the environment names: a window system's platform would look for
// a display, and a platform theme for a desktop. Its window system is Qt's, observed by the
// tests' hooks (UiTestingHooks.h).

#include <memory>
#include <string>

class TPlatformSession;
class TWindowSystem;

// One at a time in a process, since Qt has one application. It must end before main returns:
// once a window has been shown, Qt crashes when its application is destroyed after that.
class THeadlessSession {
 public:
  explicit THeadlessSession(std::string programName);
  ~THeadlessSession();
  THeadlessSession(const THeadlessSession&) = delete;
  THeadlessSession& operator=(const THeadlessSession&) = delete;
  // False when the platform could not start; the reason was written to standard error.
  bool Ok() const;

 private:
  std::string name_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<TWindowSystem> observed_;  // outlives the platform's windows
  std::unique_ptr<TPlatformSession> platform_;
};

// For programs that keep one session from first use to their end (the tests, the benchmarks):
// starts it on the first call. EndProcessSession ends it; they call it before main returns.
THeadlessSession& ProcessSession(const std::string& programName);
void EndProcessSession();
