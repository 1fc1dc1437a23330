/*
 * Writes an output under a temporary name in its final folder and renames it when it is complete.
 * OutputFolderProblem tries the folder beforehand by making and removing such a file. A
 * TOutputFile makes its file on construction, takes content through Write or TemporaryPath, and
 * needs Commit to give it the final name; without that the destructor deletes it.
 */
#include "OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Surface.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

fs::path FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  // A bare "strips.png" has an empty parent path, which would not pass as an existing folder, so
  // "." stands for it.
  return folder.empty() ? fs::path(".") : folder;
}

// A new, empty, hidden file in folder, named after name; returns its path, or "" with errno set.
std::string CreateTemporary(const fs::path& folder, const std::string& name) {
  std::string pattern = (folder / ("." + name + ".XXXXXX")).string();
  // mkstemp overwrites the six X in place, so it needs a writable buffer that ends in a null
  // character. For "strips.png" the pattern is ".strips.png.XXXXXX".
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int descriptor = mkstemp(buffer.data());
  if (descriptor < 0) {
    return "";
  }
  // mkstemp makes the file private; the renamed file should look like any other new file.
  const mode_t mask = umask(0);
  // The mask can be read only by setting it, so the old one goes straight back.
  umask(mask);
  // With a mask of 022 this gives 0644.
  fchmod(descriptor, 0666 & ~mask);
  // Only the name is kept; writers open the file again by it.
  close(descriptor);
  return std::string(buffer.data());
}

}  // namespace

std::string OutputFolderProblem(const std::string& path) {
  const fs::path folder = FolderOf(path);
  // With an error_code a lookup that fails counts as "no" instead of throwing.
  std::error_code error;
  if (!fs::exists(folder, error)) {
    return "-o: the folder " + Quoted(folder.string()) + " does not exist";
  }
  if (!fs::is_directory(folder, error)) {
    return "-o: " + Quoted(folder.string()) + " is not a folder";
  }
  if (fs::is_directory(path, error)) {
    return "-o: " + Quoted(path) + " is a folder; name a file in it";
  }
  // Permissions do not tell (root, read-only mounts): try what the output will do.
  const std::string probe = CreateTemporary(folder, "korvane-export");
  if (probe.empty()) {
    return "-o: cannot write in the folder " + Quoted(folder.string()) + " (" +
           std::strerror(errno) + ")";
  }
  std::remove(probe.c_str());
  return "";
}

// If this throws, the destructor does not run, and there is no file for it to remove.
TOutputFile::TOutputFile(std::string path) : path_(std::move(path)) {
  temporary_ = CreateTemporary(FolderOf(path_), fs::path(path_).filename().string());
  if (temporary_.empty()) {
    throw EPrinterError("Could not create a file in the folder of " + Quoted(path_) + ": " +
                        std::strerror(errno) + ".");
  }
}

TOutputFile::~TOutputFile() {
  if (!committed_) {
    std::remove(temporary_.c_str());
  }
}

void TOutputFile::Write(const std::string& bytes) {
  std::ofstream stream(temporary_, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test, because the last buffered bytes may fail only when they are flushed.
  stream.close();
  if (!stream) {
    throw EPrinterError("Could not write " + Quoted(path_) + ".");
  }
}

// Both names lie in the same folder, so the rename replaces path in one step. After a failure
// committed_ stays false and the destructor removes the temporary file.
void TOutputFile::Commit() {
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    throw EPrinterError("Could not write " + Quoted(path_) + ": " + std::strerror(errno) + ".");
  }
  committed_ = true;
}
