#include "Destination.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "FileRules.h"
#include "QuotedFileName.h"

namespace {

// As many links as the kernel follows.
constexpr int kMostLinks = 40;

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
