#pragma once
// Files written under temporary names beside where they go (StagedFiles.cpp) and put in place
// only when all of them are complete (PlaceAll.cpp), so that a failure or a signal leaves every
// file that was there as it was.
// Names are taken as the bytes given. A symbolic link is followed, as shell redirection does, and
// the file it names is replaced; a replaced file keeps its mode and, where allowed, its owner; a
// new one follows the umask. Temporary names are short, so that every legal name works.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Destination.h"
#include "QuotedFileName.h"
#include "SignalCleanup.h"

// The names of files to remove when a set is placed, asked for under the set's folder lock.
using TStaleNames = std::function<std::vector<std::string>()>;

class TStagedFile {
 public:
  // Creates the temporary file beside the destination's target; raises EPrinterError.
  explicit TStagedFile(TDestination destination);
  // Removes the temporary file unless it was put in place.
  ~TStagedFile();
  TStagedFile(const TStagedFile&) = delete;
  TStagedFile& operator=(const TStagedFile&) = delete;

  const std::string& Name() const { return destination_.Name; }
  // Open for writing until Close or Finish.
  int Descriptor() const { return descriptor_; }
  // Appends bytes; raises EPrinterError with the system's reason.
  void Write(const void* bytes, std::size_t size);
  // Appends the whole content of a finished file.
  void CopyFrom(const TStagedFile& other);
  // Written whole: closes the file, so that a set of many pages holds no descriptor per page;
  // PlaceAll makes it durable. Raises EPrinterError.
  void Close();
  // Makes the content durable and closes it; raises EPrinterError.
  void Finish();
  // Raises EPrinterError that names the file and the system's reason for errno.
  [[noreturn]] void Fail(int error) const;

 private:
  friend void PlaceAll(const std::vector<TStagedFile*>& files, const TStaleNames& stale);
  TDestination destination_;
  std::string temporary_;
  int descriptor_ = -1;
  bool placed_ = false;
  std::unique_ptr<TRemovedOnSignal> cleanup_;
};

// Renames every finished file into place, in order, with signals held until all are. If one
// cannot be, the files already placed are put back as they were (through a second hard link
// made beforehand, where the file system has them) and EPrinterError is raised. The content is
// durable first: one file by its own sync, a set by one sync of each file system it is on. The
// renames take the lock of the first file's folder, so that two runs placing the same set at
// once leave one run's set whole, not pages of both.
// Under that lock, stale names the files that go with those replaced but are no longer wanted
// (the old pages beyond a smaller set): they are removed in the same step, put back as they
// were if anything fails, so that the folder holds one run's set and nothing of another.
void PlaceAll(const std::vector<TStagedFile*>& files, const TStaleNames& stale = {});
