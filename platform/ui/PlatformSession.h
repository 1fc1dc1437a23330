#pragma once
// The platform for one run of a program.

#include <memory>

// The platform's modules for one run: the Qt application, fonts, resources and the global
// Application object. Ok() is false when no display could be opened; the reason was written
// to standard error.
class TPlatformSession {
 public:
  TPlatformSession(int& argc, char** argv);
  ~TPlatformSession();
  TPlatformSession(const TPlatformSession&) = delete;
  TPlatformSession& operator=(const TPlatformSession&) = delete;
  bool Ok() const { return ok_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
};
