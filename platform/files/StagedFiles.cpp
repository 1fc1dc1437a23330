#include "StagedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "FileRules.h"
#include "PrinterError.h"

namespace {

// Read once: the umask can only be read by setting it.
mode_t Umask() {
  static const mode_t mask = [] {
    const mode_t current = umask(0);
    umask(current);
    return current;
  }();
  return mask;
}

}  // namespace

TStagedFile::TStagedFile(TDestination destination) : destination_(std::move(destination)) {
  std::string pattern = FolderOf(destination_.Target) + "/.korvane-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  {
    // Held, so that no signal comes between the file's creation and its registration.
    const TSignalsHeld held;
    descriptor_ = mkstemp(buffer.data());
    if (descriptor_ < 0) {
      const int error = errno;
      throw EPrinterError("Could not create a file beside " + QuotedFileName(Name()) + ": " +
                          Reason(error) + ".");
    }
    temporary_ = buffer.data();
    try {
      cleanup_ = std::make_unique<TRemovedOnSignal>(temporary_);
    } catch (...) {
      close(descriptor_);
      unlink(temporary_.c_str());
      throw;
    }
  }
  if (destination_.Exists) {
    // Root may hand the file back to its owner; anyone else keeps it as theirs.
    if (fchown(descriptor_, destination_.Owner, destination_.Group) != 0) {
      errno = 0;
    }
    fchmod(descriptor_, destination_.Mode);
  } else {
    fchmod(descriptor_, 0666 & ~Umask());
  }
}

TStagedFile::~TStagedFile() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
  if (!placed_) {
    unlink(temporary_.c_str());
  }
}

void TStagedFile::Fail(int error) const {
  throw EPrinterError("Could not write " + QuotedFileName(Name()) + ": " + Reason(error) + ".");
}

void TStagedFile::Write(const void* bytes, std::size_t size) {
  const char* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = write(descriptor_, next, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      Fail(errno);
    }
    next += written;
    size -= static_cast<std::size_t>(written);
  }
}

void TStagedFile::CopyFrom(const TStagedFile& other) {
  const int source = open(other.temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) {
    Fail(errno);
  }
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t length = read(source, buffer, sizeof(buffer));
    if (length < 0 && errno == EINTR) {
      continue;
    }
    if (length < 0) {
      const int error = errno;
      close(source);
      Fail(error);
    }
    if (length == 0) {
      break;
    }
    try {
      Write(buffer, static_cast<std::size_t>(length));
    } catch (...) {
      close(source);
      throw;
    }
  }
  close(source);
}

void TStagedFile::Close() {
  if (descriptor_ < 0) {
    return;
  }
  const int descriptor = descriptor_;
  descriptor_ = -1;
  // Its writing to disk starts now, so that the one sync of the set has little left to wait for.
  sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (close(descriptor) != 0) {
    Fail(errno);
  }
}

void TStagedFile::Finish() {
  int descriptor = descriptor_;
  descriptor_ = -1;
  if (descriptor < 0) {
    descriptor = open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
      Fail(errno);
    }
  }
  // On disk before the rename, so that a crash never leaves a short file under the real name.
  if (fdatasync(descriptor) != 0) {
    const int error = errno;
    close(descriptor);
    Fail(error);
  }
  if (close(descriptor) != 0) {
    Fail(errno);
  }
}
