#pragma once
// An exclusive lock on a folder, for as long as it lives, between processes that take it the
// same way (flock on the folder itself): no lock file is made, and the kernel lets go of it when
// a process ends, however it ends. Where the folder cannot be opened for reading, or its file
// system has no such locks, there is no lock and nothing is refused.

#include <string>

class TFolderLock {
 public:
  // Waits until the lock is free.
  explicit TFolderLock(const std::string& folder);
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

  bool Held() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};
