/*
 * Takes an exclusive flock on a folder and keeps its descriptor until destruction; if opening or
 * locking fails, the descriptor is not kept.
 */
#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

TFolderLock::TFolderLock(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return;
  }
  int result = 0;
  // A signal handler can interrupt the wait.
  do {
    result = flock(descriptor, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

TFolderLock::~TFolderLock() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}
