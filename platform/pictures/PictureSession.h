#pragma once
// Qt's painting and fonts for a program that draws pages as files and shows no window (the
// exporter): Qt's offscreen platform, without Qt's widgets or any window system.

#include <memory>
#include <string>

// One at a time in a process, since Qt has one application.
class TPictureSession {
 public:
  explicit TPictureSession(std::string programName);
  ~TPictureSession();
  TPictureSession(const TPictureSession&) = delete;
  TPictureSession& operator=(const TPictureSession&) = delete;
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

// Inside a Qt application made by the program itself (a window program): the faces the sheets
// name mapped to installed ones, as a picture session maps them, so that its pages take the
// same dots as the exporter's. Once, after the application is made.
void InstallPictureFaces();
