// The remembered resolution pairs: kept across a restart per queue and resolution, a damaged
// line passed over and kept, a file of another kind left alone, each reported once.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ExporterRuns.h"
#include "ResolutionMemory.h"

namespace {

// Runs the resolution memory on real files in scratch folders and reads back what it wrote. Write
// puts a file in place before a memory is made, the memory reads it when constructed, and Read
// shows what is on disk afterwards. A restart is played by destroying one memory and making
// another on the same folder. TakeProblem hands out a reading problem once and is empty after
// that. Read gives an empty string for a file that cannot be opened.
std::string Read(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the whole text is on disk before a
// memory opens the file. Earlier content is replaced.
void Write(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

// The number belongs to the match: the same words with a 2 are treated as a file of another kind.
constexpr char kHeader[] = "korvane-scales resolutions 1\n";

}  // namespace

TEST(ResolutionMemory, APairSurvivesARestartForItsQueueAndResolution) {
  const TScratchFolder folder;
  const QString where = QString::fromStdString(folder.File("korvane"));
  {
    // The block ends this memory's life before the next one reads the folder, so the pairs can
    // come only from the file.
    TResolutionMemory memory(where);
    EXPECT_FALSE(memory.Latest().has_value());
    EXPECT_TRUE(memory.Remember({"Office", 600, 6012, 5987}));
    EXPECT_TRUE(memory.Remember({"Office", 1200, 12030, 11990}));
    EXPECT_TRUE(memory.Remember({"Garage", 300, 3004, 2999}));
    // The same queue and resolution replace their earlier entry and move to the end. The file
    // below therefore has one Office 600 line, the last, and Latest returns it after the restart.
    EXPECT_TRUE(memory.Remember({"Office", 600, 6015, 5990}));  // confirmed again
    EXPECT_EQ(memory.TakeProblem(), "");
  }
  TResolutionMemory again(where);
  EXPECT_EQ(again.TakeProblem(), "");
  const auto office = again.Find("Office", 600);
  ASSERT_TRUE(office.has_value());
  EXPECT_EQ(office->Hor, 6015);
  EXPECT_EQ(office->Ver, 5990);
  EXPECT_EQ(again.Find("Office", 1200)->Hor, 12030);
  EXPECT_FALSE(again.Find("Office", 300).has_value());
  EXPECT_EQ(again.Latest()->Queue, "Office");
  EXPECT_EQ(again.Latest()->DotsPerInch, 600);
  EXPECT_EQ(Read(folder.File("korvane/scales-resolutions")),
            std::string(kHeader) +
                "Office\t1200\t12030,11990\nGarage\t300\t3004,2999\nOffice\t600\t6015,5990\n");
}

TEST(ResolutionMemory, ADamagedLineIsReportedOnceAndKeptAndTheOthersAreRead) {
  const TScratchFolder folder;
  const std::string path = folder.File("scales-resolutions");
  // One sound line and two damaged ones: a resolution that is not a number, and a pair with 99999
  // in it. The problem counts these two.
  Write(path, std::string(kHeader) +
                  "Office\t600\t6012,5987\nGarage\tsix hundred\t1,2\nAttic\t600\t99999,1\n");
  TResolutionMemory memory(QString::fromStdString(folder.Path()));
  const QString problem = memory.TakeProblem();
  EXPECT_TRUE(problem.contains("2 lines")) << problem.toStdString();
  EXPECT_EQ(memory.TakeProblem(), "") << "reported once";
  EXPECT_EQ(memory.Find("Office", 600)->Hor, 6012);
  EXPECT_FALSE(memory.Find("Attic", 600).has_value()) << "a pair out of range is not taken";
  // Remembering a pair writes the file, which is when the damaged lines could be lost.
  EXPECT_TRUE(memory.Remember({"Cellar", 300, 3000, 3000}));
  const std::string text = Read(path);
  EXPECT_NE(text.find("Garage\tsix hundred\t1,2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Attic\t600\t99999,1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Office\t600\t6012,5987\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Cellar\t300\t3000,3000\n"), std::string::npos) << text;
}

TEST(ResolutionMemory, AFileOfAnotherKindIsLeftAsItIs) {
  const TScratchFolder folder;
  const std::string path = folder.File("scales-resolutions");
  // The last text is given its length of 10, since its zero bytes would otherwise end it early.
  for (const std::string& foreign :
       {std::string("[General]\nOffice=600\n"), std::string("korvane-scales resolutions 2\nx\n"),
        std::string("\x89PNG\r\n\x1a\n\0\0", 10)}) {
    SCOPED_TRACE(foreign.substr(0, 12));
    Write(path, foreign);
    TResolutionMemory memory(QString::fromStdString(folder.Path()));
    EXPECT_FALSE(memory.TakeProblem().isEmpty());
    EXPECT_FALSE(memory.Latest().has_value());
    // False here means that the pair did not reach the file. It is held in memory all the same, so
    // Find returns it on the next line.
    EXPECT_FALSE(memory.Remember({"Office", 600, 6000, 6000}));
    EXPECT_EQ(memory.Find("Office", 600)->Hor, 6000) << "remembered while the program runs";
    EXPECT_EQ(Read(path), foreign) << "never written over";
  }
}

TEST(ResolutionMemory, TheFileLiesInTheConfigurationHome) {
  const TScratchFolder folder;
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  TResolutionMemory memory;
  EXPECT_EQ(memory.Path().toStdString(), folder.File("korvane/scales-resolutions"));
  EXPECT_TRUE(memory.Remember({"Office", 600, 6000, 6000}));
  EXPECT_TRUE(QFile::exists(memory.Path()));
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  // rfind with position 0 returns 0 only for a path that begins with the word, so a relative
  // folder must not have been used.
  EXPECT_NE(TResolutionMemory().Path().toStdString().rfind("relative", 0), 0u);
  unsetenv("XDG_CONFIG_HOME");
}

TEST(ResolutionMemory, AQueueNameThatWouldBreakTheFileIsNotRemembered) {
  const TScratchFolder folder;
  TResolutionMemory memory(QString::fromStdString(folder.Path()));
  // A tab separates the fields of a line, so a name holding one would be read back as two. Both
  // refusals happen before a file is created.
  EXPECT_FALSE(memory.Remember({"Two\tfields", 600, 6000, 6000}));
  EXPECT_FALSE(memory.Remember({"", 600, 6000, 6000}));
  EXPECT_FALSE(QFile::exists(memory.Path()));
}
