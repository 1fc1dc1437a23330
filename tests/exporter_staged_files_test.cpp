// Putting a set of staged files in place: all of them, or, when one rename fails, none.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ExporterRuns.h"
#include "StagedFiles.h"
#include "Surface.h"

namespace {

namespace fs = std::filesystem;

// CheckDestination fills in the destination and answers with an empty string when the name can be
// used; a failed expectation here is recorded but does not stop the test. The content goes to the
// staged file, and the name itself is taken only when the file is handed to PlaceAll.
std::unique_ptr<TStagedFile> Staged(const std::string& name, const std::string& content) {
  TDestination destination;
  EXPECT_EQ(CheckDestination(name, destination), "") << name;
  auto file = std::make_unique<TStagedFile>(destination);
  file->Write(content.data(), content.size());
  return file;
}

TEST(StagedFiles, ARenameThatFailsPutsThePlacedFilesBack) {
  const TScratchFolder folder;
  std::ofstream(folder.File("a.png")) << "old a";
  std::ofstream(folder.File("c.png")) << "old c";
  chmod(folder.File("a.png").c_str(), 0600);
  const TEntry oldA = FolderEntries(folder.Path()).at("a.png");
  {
    // The folder is listed after this block has destroyed the staged files, so whatever their
    // destructors leave behind would show in the names below.
    auto a = Staged(folder.File("a.png"), "new a");
    auto b = Staged(folder.File("b.png"), "new b");
    auto c = Staged(folder.File("c.png"), "new c");
    // After the checks, c's name is taken by a folder that is not empty: its rename fails.
    fs::remove(folder.File("c.png"));
    fs::create_directories(folder.File("c.png/inside"));
    EXPECT_THROW(PlaceAll({a.get(), b.get(), c.get()}), EPrinterError);
  }
  const std::map<std::string, TEntry> after = FolderEntries(folder.Path());
  std::vector<std::string> names;
  for (const auto& [name, entry] : after) {
    names.push_back(name);
  }
  // The name b.png had no file before, so putting things back means that it is gone, while a.png,
  // which had one, must equal the entry read at the start.
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "c.png", "c.png/inside"}));
  EXPECT_TRUE(after.at("a.png") == oldA) << after.at("a.png").Content;
  EXPECT_EQ(after.at("c.png").Type, 'd');
}

TEST(StagedFiles, AllArePlacedAndNoSecondNameIsLeft) {
  const TScratchFolder folder;
  std::ofstream(folder.File("a.png")) << "old a";
  {
    auto a = Staged(folder.File("a.png"), "new a");
    auto b = Staged(folder.File("b.png"), "new b");
    PlaceAll({a.get(), b.get()});
  }
  const std::map<std::string, TEntry> after = FolderEntries(folder.Path());
  // A staging or backup name left beside the two pages would make this three.
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after.at("a.png").Content, "new a");
  EXPECT_EQ(after.at("b.png").Content, "new b");
}

}  // namespace
