/*
 * Gives tests their measured pages from the cheapest source that has them: this process's map,
 * then a file in the daemon's folder, and only then the caller's make function. The file's name
 * carries the program's modification time and size, so pages from another build are not picked up.
 */
#include "SharedPages.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "PrivateCups.h"

namespace {

// A file of this build of the program: a rebuilt program makes its pages anew.
std::string KeptFile(const std::string& name) {
  struct stat program = {};
  stat("/proc/self/exe", &program);
  return PrivateCups::Folder() + "/shared-pages/" + name + "-" +
         std::to_string(program.st_mtim.tv_sec) + "." + std::to_string(program.st_mtim.tv_nsec) +
         "-" + std::to_string(program.st_size) + ".pbm";
}

// The pages as binary PBM images one after another: a row of bits per line, ink set, as
// PageRaster keeps them.
void Keep(const std::string& file, const std::vector<PageRaster>& pages) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // Written under another name and renamed at the end, so a run cut short leaves no half-written
  // file where Kept looks.
  const std::string part = file + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    for (const PageRaster& page : pages) {
      out << "P4\n" << page.Width() << ' ' << page.Height() << '\n';
      out.write(reinterpret_cast<const char*>(page.PackedRows().data()),
                static_cast<std::streamsize>(page.PackedRows().size()));
    }
    if (!out) {
      std::filesystem::remove(part);
      return;
    }
  }
  std::filesystem::rename(part, file);
}

std::vector<PageRaster> Kept(const std::string& file) {
  std::vector<PageRaster> pages;
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int width = 0;
  int height = 0;
  while (in >> magic >> width >> height && magic == "P4" && width > 0 && height > 0) {
    // Takes just the one whitespace byte after the height; skipping more could swallow pixel bytes
    // that look like spaces.
    in.get();
    // Rows are padded to whole bytes: 1654 dots take 207 bytes.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>((width + 7) / 8) * height);
    if (!in.read(reinterpret_cast<char*>(rows.data()), static_cast<std::streamsize>(rows.size()))) {
      // One short image discards them all, so SharedPages makes the full set again.
      return {};
    }
    pages.emplace_back(width, height, std::move(rows));
  }
  return pages;
}

}  // namespace

std::vector<PageRaster> SharedPages(const std::string& name,
                                    const std::function<std::vector<PageRaster>()>& make) {
  static std::map<std::string, std::vector<PageRaster>> made;
  const std::string file = KeptFile(name);
  std::vector<PageRaster>& pages = made[file];
  if (pages.empty()) {
    pages = Kept(file);
  }
  if (pages.empty()) {
    pages = make();
    // An empty result is not written, and the next call tries again.
    if (!pages.empty()) {
      Keep(file, pages);
    }
  }
  return pages;
}
