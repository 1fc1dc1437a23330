/*
 * Builds a shell command that runs the exporter in a chosen folder, then reads its exit code and
 * captured output back into a TExporterRun. The public run functions meet in Run, which keeps its
 * capture files in a TScratchFolder of its own. FolderEntries, ReadPng and InkBox then turn what
 * lies on disk into values a test can compare. A run that gives no exit code shows as -1 and an
 * unreadable picture as an empty one, but a scratch folder that cannot be made aborts the test
 * program.
 */
#include "ExporterRuns.h"

#include <locale.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, which Run relies on when output was redirected
// elsewhere and "out" was never created.
std::string ReadWhole(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// std::system gives a wait status, not an exit code: on Linux an exit with 3 arrives as 768 (3 x
// 256) and yields 3. A shell that could not be started or was ended by a signal yields -1.
int ExitCodeOf(int status) {
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string ExporterProgram() {
  return KORVANE_EXPORT_PROGRAM;
}

std::string ExporterCommand(const std::vector<std::string>& arguments, const std::string& program) {
  std::string command = ShellQuoted(program);
  for (const std::string& argument : arguments) {
    command += " " + ShellQuoted(argument);
  }
  return command;
}

namespace {

TExporterRun Run(const std::string& program, const std::string& setUp,
                 const std::vector<std::string>& arguments, const std::string& folder,
                 const std::string& outRedirect) {
  // The captured output lives outside folder, whose listing the tests check.
  const TScratchFolder capture;
  // The cd comes first, so a relative program path, relative arguments and files named in
  // outRedirect are all taken from folder. The redirections stand last and so apply to the
  // exporter, not to setUp.
  std::string command =
      "cd " + ShellQuoted(folder) + " && " + setUp + ExporterCommand(arguments, program);
  command += outRedirect.empty() ? " >" + ShellQuoted(capture.File("out")) : " " + outRedirect;
  command += " 2>" + ShellQuoted(capture.File("err"));
  TExporterRun run;
  // Quoted a second time as a whole, because the shell of std::system takes off one layer and the
  // inner sh needs the first layer intact.
  run.ExitCode = ExitCodeOf(std::system(("sh -c " + ShellQuoted(command)).c_str()));
  run.Out = ReadWhole(capture.File("out"));
  run.Err = ReadWhole(capture.File("err"));
  return run;
}

}  // namespace

TExporterRun RunExporterAfter(const std::string& setUp, const std::vector<std::string>& arguments,
                              const std::string& folder, const std::string& outRedirect) {
  return Run(ExporterProgram(), setUp, arguments, folder, outRedirect);
}

TExporterRun RunProgramAfter(const std::string& program, const std::string& setUp,
                             const std::vector<std::string>& arguments, const std::string& folder) {
  return Run(program, setUp, arguments, folder, "");
}

TExporterRun RunExporter(const std::vector<std::string>& arguments, const std::string& folder) {
  return RunExporterAfter("", arguments, folder);
}

std::map<std::string, TEntry> FolderEntries(const std::string& folder) {
  std::map<std::string, TEntry> entries;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    const std::string path = item.path().string();
    struct stat status = {};
    // lstat describes a link itself, not its target. An entry that cannot be examined, such as one
    // removed since it was listed, is left out.
    if (lstat(path.c_str(), &status) != 0) {
      continue;
    }
    TEntry entry;
    // Drops the file type bits and keeps permissions, set-id and sticky bits: 0100644 becomes
    // 0644.
    entry.Mode = status.st_mode & 07777;
    if (S_ISREG(status.st_mode)) {
      entry.Type = 'f';
      entry.Content = ReadWhole(path);
    } else if (S_ISDIR(status.st_mode)) {
      entry.Type = 'd';
    } else if (S_ISLNK(status.st_mode)) {
      entry.Type = 'l';
      entry.Link = fs::read_symlink(item.path()).string();
      // Link permissions differ between systems and mean little, so they are zeroed to keep
      // comparisons stable.
      entry.Mode = 0;
    } else if (S_ISFIFO(status.st_mode)) {
      // Not read for content, since opening a pipe without a writer would block the test.
      entry.Type = 'p';
    } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
      entry.Type = S_ISCHR(status.st_mode) ? 'c' : 'b';
      entry.Device = status.st_rdev;
    }
    entries[item.path().lexically_relative(folder).string()] = entry;
  }
  return entries;
}

std::string SystemReason(int error) {
  // The empty name selects the locale from the environment variables without changing the locale
  // of the test program. It fails if they name one that is not installed.
  const locale_t environment = newlocale(LC_ALL_MASK, "", nullptr);
  if (environment == nullptr) {
    return std::strerror(error);
  }
  // Copied before freelocale, after which the returned pointer may no longer be valid.
  const std::string reason = strerror_l(error, environment);
  freelocale(environment);
  return reason;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A final newline adds no empty line, but blank lines between others are kept: "a\n\nb\n" gives
  // "a", "" and "b".
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

TScratchFolder::TScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "korvane-export-test.XXXXXX").string();
  // mkdtemp writes the chosen name over the six X characters, so pattern holds the real path only
  // after this call.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  path_ = pattern;
}

TScratchFolder::~TScratchFolder() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::vector<std::string> TScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TInkBox InkBox(const TGreyPicture& picture) {
  TInkBox box;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      if (!picture.Ink(x, y)) {
        continue;
      }
      if (!box.Found) {
        // The first ink pixel sets all four edges; later ones only widen the box. Ink at (5, 2)
        // and (3, 4) ends as Left 3, Top 2, Right 5, Bottom 4.
        box = {true, x, y, x, y};
      }
      box.Left = std::min(box.Left, x);
      box.Right = std::max(box.Right, x);
      box.Top = std::min(box.Top, y);
      box.Bottom = std::max(box.Bottom, y);
    }
  }
  return box;
}

TGreyPicture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    return {};
  }
  // Must be set before PNG_IMAGE_SIZE, which depends on it; grey without alpha takes one byte a
  // pixel, as TGreyPicture expects.
  image.format = PNG_FORMAT_GRAY;
  TGreyPicture picture;
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  picture.Pixels.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return {};
  }
  return picture;
}
