#pragma once
// Running the built korvane-export and looking at what it leaves behind: its exit code and
// messages, the files in its folder, and the pages of the pictures and PDF files it wrote.

#include <map>
#include <string>
#include <vector>

#include "PdfKit.h"

struct TExporterRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Runs korvane-export with these arguments in folder.
TExporterRun RunExporter(const std::vector<std::string>& arguments, const std::string& folder);
// The same after shell commands of the test's own ("ulimit -f 4; "), with standard output
// redirected as outRedirect says (">&-" closes it) or captured when it is empty.
TExporterRun RunExporterAfter(const std::string& setUp, const std::vector<std::string>& arguments,
                              const std::string& folder, const std::string& outRedirect = "");
// The same with another copy of korvane-export, as a test that runs it as another user has.
TExporterRun RunProgramAfter(const std::string& program, const std::string& setUp,
                             const std::vector<std::string>& arguments, const std::string& folder);
// The built korvane-export.
std::string ExporterProgram();
// The command line that runs korvane-export (or program) with these arguments, for sh -c.
std::string ExporterCommand(const std::vector<std::string>& arguments,
                            const std::string& program = ExporterProgram());

std::vector<std::string> SplitLines(const std::string& text);

// The system's reason for an error number as the exporter gives it, in the language this
// test's environment chooses ("File too large", "Die Datei ist zu groß").
std::string SystemReason(int error);

// A new, empty folder, removed with everything in it at the end.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Every name in the folder, hidden ones too, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

// One entry of a folder as lstat and the file show it.
struct TEntry {
  char Type = '?';  // f file, d folder, l link, p pipe, c and b device nodes
  unsigned Mode = 0;
  std::string Content;  // of a file
  std::string Link;     // where a link points
  unsigned long Device = 0;
  bool operator==(const TEntry& other) const = default;
};
// Every entry under folder, hidden ones too, by its path relative to folder.
std::map<std::string, TEntry> FolderEntries(const std::string& folder);

// The smallest box that holds every ink pixel, edges included; Found false on a blank page.
struct TInkBox {
  bool Found = false;
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};
TInkBox InkBox(const TGreyPicture& picture);

// Reads a PNG file as grey levels; an empty picture if it cannot be read.
TGreyPicture ReadPng(const std::string& path);
