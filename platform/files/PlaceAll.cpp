// Putting a set of staged files in place: durable first, then renamed in one step under the
// folder's lock, with the old files put back should any rename fail.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "FileRules.h"
#include "FolderLock.h"
#include "PrinterError.h"
#include "StagedFiles.h"

namespace {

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
