// Loaded into korvane-export by the durability test (LD_PRELOAD): writes a line for every sync
// and rename the program makes, and for every write to one of its temporary files, to the file
// named by KORVANE_SYNC_LOG, naming the file each concerns, so that the test can tell whether a
// file reached the disk after its last write and before its rename.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string PathOf(int descriptor) {
  char buffer[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), buffer, sizeof buffer - 1);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string("?");
}

void Log(const std::string& line) {
  const char* name = std::getenv("KORVANE_SYNC_LOG");
  if (name == nullptr) {
    return;
  }
  using TOpen = int (*)(const char*, int, ...);
  using TWrite = ssize_t (*)(int, const void*, size_t);
  using TClose = int (*)(int);
  static auto open_ = reinterpret_cast<TOpen>(dlsym(RTLD_NEXT, "open"));
  static auto write_ = reinterpret_cast<TWrite>(dlsym(RTLD_NEXT, "write"));
  static auto close_ = reinterpret_cast<TClose>(dlsym(RTLD_NEXT, "close"));
  const int log = open_(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (log < 0) {
    return;
  }
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = write_(log, text.data(), text.size());
  close_(log);
}

template <class T>
T Next(const char* name) {
  return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int descriptor) {
  Log("sync " + PathOf(descriptor));
  return Next<int (*)(int)>("fsync")(descriptor);
}

int fdatasync(int descriptor) {
  Log("sync " + PathOf(descriptor));
  return Next<int (*)(int)>("fdatasync")(descriptor);
}

int syncfs(int descriptor) {
  Log("syncfs");
  return Next<int (*)(int)>("syncfs")(descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
  const std::string path = PathOf(descriptor);
  if (path.find("/.korvane-") != std::string::npos) {
    Log("write " + path);
  }
  return Next<ssize_t (*)(int, const void*, size_t)>("write")(descriptor, bytes, size);
}

int rename(const char* from, const char* to) {
  char buffer[4096];
  const char* resolved = realpath(from, buffer);
  Log(std::string("rename ") + (resolved != nullptr ? resolved : from));
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  Log(std::string("rename ") + from);
  return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder,
                                                                       to);
}

}  // extern "C"
