#include "FileRules.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

// Whether this process may remove or replace other users' files in a sticky folder.
bool MayOverrideOwners() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) {
    return geteuid() == 0;
  }
  return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
}

}  // namespace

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

bool MayReplaceIn(const struct stat& folder, const struct stat& file) {
  if ((folder.st_mode & S_ISVTX) == 0) {
    return true;
  }
  const uid_t user = geteuid();
  return file.st_uid == user || folder.st_uid == user || MayOverrideOwners();
}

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
