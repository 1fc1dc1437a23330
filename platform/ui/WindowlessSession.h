#pragma once
// The platform for a program that prints and shows no window (the exporter): Qt's painting and
// fonts on the offscreen platform and the Application object, with no window system. The
// windows' controls are then made without widgets, and Qt's widgets are never loaded.

#include <memory>
#include <string>

// One at a time in a process, since Qt has one application.
class TWindowlessSession {
 public:
  explicit TWindowlessSession(std::string programName);
  ~TWindowlessSession();
  TWindowlessSession(const TWindowlessSession&) = delete;
  TWindowlessSession& operator=(const TWindowlessSession&) = delete;
  // False when the platform could not start; the reason was written to standard error.
  bool Ok() const { return ok_; }

 private:
  struct Impl;
  std::string name_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
};
