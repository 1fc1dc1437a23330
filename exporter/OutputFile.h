#pragma once
// Output written beside its final name and renamed into place, so that a failure never leaves a
// half file behind.

#include <string>

// Empty when path can be written: its folder exists and takes new files, and path is not a
// folder itself. Otherwise one line, naming -o, that says what is wrong.
std::string OutputFolderProblem(const std::string& path);

class TOutputFile {
 public:
  // Creates the temporary file in path's folder; raises EPrinterError if it cannot.
  explicit TOutputFile(std::string path);
  // Removes the temporary file unless it was committed.
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  const std::string& Path() const { return path_; }
  // Where the content goes until Commit.
  const std::string& TemporaryPath() const { return temporary_; }
  // Replaces the content; raises EPrinterError if it cannot be written.
  void Write(const std::string& bytes);
  // Renames the temporary file to path; raises EPrinterError if it cannot.
  void Commit();

 private:
  std::string path_;
  std::string temporary_;
  bool committed_ = false;
};
