#include "StagedFiles.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FolderLock.h"
#include "PrinterError.h"

namespace {

// As many links as the kernel follows.
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Reason(int error) {
  return std::strerror(error);
}

// Read once: the umask can only be read by setting it.
mode_t Umask() {
  static const mode_t mask = [] {
    const mode_t current = umask(0);
    umask(current);
    return current;
  }();
  return mask;
}

// Whether this process may remove or replace other users' files in a sticky folder.
bool MayOverrideOwners() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) {
    return geteuid() == 0;
  }
  return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
}

// In a sticky folder (a shared one, as the system's temporary folder is) only the owner of a file
// or of the folder may rename it away or over it.
bool MayReplaceIn(const struct stat& folder, const struct stat& file) {
  if ((folder.st_mode & S_ISVTX) == 0) {
    return true;
  }
  const uid_t user = geteuid();
  return file.st_uid == user || folder.st_uid == user || MayOverrideOwners();
}

// The file's append-only and immutable flags, which forbid replacing it even to root; 0 where
// the file system has no such flags or the file cannot be opened to ask.
unsigned ProtectionFlags(const std::string& path, bool folder) {
  const int common = O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0);
  int descriptor = open(path.c_str(), O_RDONLY | common);
  if (descriptor < 0 && !folder) {
    descriptor = open(path.c_str(), O_WRONLY | common);
    if (descriptor < 0 && errno == EPERM) {
      // Only an append-only or immutable file refuses to be opened for writing this way.
      return FS_APPEND_FL;
    }
  }
  if (descriptor < 0) {
    return 0;
  }
  int flags = 0;
  if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) {
    flags = 0;
  }
  close(descriptor);
  return static_cast<unsigned>(flags) & (FS_APPEND_FL | FS_IMMUTABLE_FL);
}

// A new hard link to target under a hidden name in its folder; "" if none can be made (a file
// system without hard links) or if it could not be removed again.
std::string LinkBeside(const std::string& target) {
  struct stat file = {};
  struct stat folder = {};
  if (stat(target.c_str(), &file) != 0 || stat(FolderOf(target).c_str(), &folder) != 0 ||
      !MayReplaceIn(folder, file)) {
    return "";
  }
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string name = FolderOf(target) + "/.korvane-XXXXXX";
    const int reserved = mkstemp(name.data());
    if (reserved < 0) {
      return "";
    }
    close(reserved);
    unlink(name.c_str());
    if (link(target.c_str(), name.c_str()) == 0) {
      return name;
    }
    if (errno != EEXIST) {
      return "";
    }
  }
  return "";
}

}  // namespace

std::string CheckDestination(const std::string& name, TDestination& destination) {
  destination = TDestination{};
  destination.Name = name;
  if (name.empty()) {
    return "is an empty name";
  }
  std::string target = name;
  struct stat status = {};
  bool exists = false;
  for (int links = 0;; ++links) {
    if (lstat(target.c_str(), &status) != 0) {
      if (errno != ENOENT) {
        return "cannot be looked at (" + Reason(errno) + ")";
      }
      break;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      break;
    }
    if (links == kMostLinks) {
      return "is a loop of symbolic links";
    }
    std::vector<char> buffer(static_cast<std::size_t>(status.st_size) + 256);
    const ssize_t length = readlink(target.c_str(), buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
      return "is a symbolic link that cannot be read";
    }
    const std::string next(buffer.data(), static_cast<std::size_t>(length));
    target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
  }
  destination.Target = target;
  destination.Exists = exists;
  const std::string folder = FolderOf(target);
  if (exists) {
    if (S_ISDIR(status.st_mode)) {
      return target == name ? "is a folder; name a file in it" : "leads to a folder";
    }
    if (!S_ISREG(status.st_mode)) {
      return target == name ? "is not a regular file" : "leads to something that is not a file";
    }
    // As redirection would refuse it: replacing it must not get round its protection.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return "cannot be written (" + Reason(errno) + ")";
    }
    if (ProtectionFlags(target, false) != 0) {
      return "is append-only or immutable, so it cannot be replaced";
    }
    destination.Mode = status.st_mode & 07777;
    destination.Owner = status.st_uid;
    destination.Group = status.st_gid;
  }
  struct stat folderStatus = {};
  if (stat(folder.c_str(), &folderStatus) != 0) {
    const int error = errno;
    return std::string(error == ENOENT ? "is in a folder that does not exist"
                                       : "is in a folder that cannot be looked at") +
           " (" + Reason(error) + ")";
  }
  if (!S_ISDIR(folderStatus.st_mode)) {
    return "is in " + QuotedFileName(folder) + ", which is not a folder";
  }
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return "is in a folder that cannot be written (" + Reason(errno) + ")";
  }
  if (exists && !MayReplaceIn(folderStatus, status)) {
    return "belongs to someone else in a shared folder, where only its owner may replace it";
  }
  // The finished file is renamed out of its temporary name, which such a folder forbids.
  if (ProtectionFlags(folder, true) != 0) {
    return "is in an append-only or immutable folder, where no file can be put in place";
  }
  // Permissions do not tell everything (root, special file systems): try to make a file there,
  // first without a name, so that the folder is not even touched.
  int probe = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (probe >= 0) {
    close(probe);
    return "";
  }
  if (errno != EOPNOTSUPP && errno != EISDIR) {
    return "is in a folder that cannot be written (" + Reason(errno) + ")";
  }
  std::string pattern = folder + "/.korvane-XXXXXX";
  probe = mkstemp(pattern.data());
  if (probe < 0) {
    return "is in a folder that cannot be written (" + Reason(errno) + ")";
  }
  close(probe);
  unlink(pattern.c_str());
  return "";
}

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

namespace {

// Every file of a set on disk before any rename, with one sync of each file system the set is
// on: a sync per file costs far more than the writing of a small page.
void MakeDurable(const std::vector<TStagedFile*>& files,
                 const std::vector<std::string>& temporaries) {
  if (files.size() == 1) {
    files.front()->Finish();
    return;
  }
  for (TStagedFile* file : files) {
    file->Close();
  }
  std::vector<dev_t> synced;
  for (std::size_t i = 0; i < files.size(); ++i) {
    struct stat status = {};
    if (stat(temporaries[i].c_str(), &status) != 0) {
      files[i]->Fail(errno);
    }
    bool seen = false;
    for (const dev_t device : synced) {
      seen = seen || device == status.st_dev;
    }
    if (seen) {
      continue;
    }
    const int descriptor = open(temporaries[i].c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
      files[i]->Fail(errno);
    }
    // Reports a failed write of any file on it since it was opened, as fsync would.
    if (syncfs(descriptor) != 0) {
      const int error = errno;
      close(descriptor);
      files[i]->Fail(error);
    }
    close(descriptor);
    synced.push_back(status.st_dev);
  }
}

// Renames name to a new hidden name in its folder, where it can be put back from; "" with errno
// set when it cannot be.
std::string MoveAside(const std::string& name) {
  std::string hidden = FolderOf(name) + "/.korvane-XXXXXX";
  const int reserved = mkstemp(hidden.data());
  if (reserved < 0) {
    return "";
  }
  close(reserved);
  if (rename(name.c_str(), hidden.c_str()) != 0) {
    const int error = errno;
    unlink(hidden.c_str());
    errno = error;
    return "";
  }
  return hidden;
}

// Moves every stale file aside, or none: the names moved and where to, in order.
std::vector<std::pair<std::string, std::string>> MoveAllAside(
    const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> moved;
  for (const std::string& name : names) {
    std::string hidden = MoveAside(name);
    if (hidden.empty()) {
      const int error = errno;
      for (const auto& [original, aside] : moved) {
        rename(aside.c_str(), original.c_str());
      }
      throw EPrinterError("Could not remove the old file " + QuotedFileName(name) + ": " +
                          Reason(error) + ".");
    }
    moved.emplace_back(name, std::move(hidden));
  }
  return moved;
}

}  // namespace

void PlaceAll(const std::vector<TStagedFile*>& files, const TStaleNames& stale) {
  if (files.empty()) {
    return;
  }
  std::vector<std::string> temporaries;
  for (const TStagedFile* file : files) {
    temporaries.push_back(file->temporary_);
  }
  MakeDurable(files, temporaries);
  // Taken before signals are held: a signal while waiting ends the run at once.
  const TFolderLock lock(FolderOf(files.front()->destination_.Target));
  const TSignalsHeld held;
  const std::vector<std::pair<std::string, std::string>> aside =
      MoveAllAside(stale ? stale() : std::vector<std::string>{});
  // A second name for each file about to be replaced, so that a rename that fails can put the
  // files already placed back as they were; "" where there was none, or none could be made.
  std::vector<std::string> kept(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i]->destination_.Exists) {
      kept[i] = LinkBeside(files[i]->destination_.Target);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    TStagedFile& file = *files[i];
    if (rename(file.temporary_.c_str(), file.destination_.Target.c_str()) != 0) {
      const int error = errno;
      for (std::size_t j = 0; j < files.size(); ++j) {
        const std::string& target = files[j]->destination_.Target;
        if (j < i && !kept[j].empty()) {
          rename(kept[j].c_str(), target.c_str());
        } else if (j < i && !files[j]->destination_.Exists) {
          unlink(target.c_str());
        } else if (!kept[j].empty()) {
          unlink(kept[j].c_str());
        }
      }
      for (const auto& [original, hidden] : aside) {
        rename(hidden.c_str(), original.c_str());
      }
      file.Fail(error);
    }
    file.placed_ = true;
    file.cleanup_.reset();
  }
  for (const std::string& name : kept) {
    if (!name.empty()) {
      unlink(name.c_str());
    }
  }
  for (const auto& [original, hidden] : aside) {
    unlink(hidden.c_str());
  }
}
