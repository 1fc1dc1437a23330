// The ring's and the tape's settings, defined once: the exporter refuses exactly what the
// definitions leave out, and its help shows each definition's range and start value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportHelp.h"
#include "ExportOptions.h"
#include "ScaleOptions.h"

namespace {

// A command line of the sheet the option belongs to, with the option set to value.
std::vector<std::string> CommandWith(const TScaleOption& option, const std::string& value) {
  // Only an option marked Tape is tried on the tape sheet; every other value of Sheets goes to the
  // ring, so an option is tried on one sheet only.
  const bool tape = option.Sheets == TScaleOptionSheets::Tape;
  std::vector<std::string> words = {tape ? "tape" : "ring", "-o", "x.pdf"};
  // The command gives a diameter of 457.2 unless the option under test sets the size itself, so
  // the size is never given twice. An option such as --band yields "ring -o x.pdf --diameter 457.2
  // --band" and the value, while --diameter yields just its own value after the file name.
  if (std::string(option.Name) != "--diameter" && std::string(option.Name) != "--circumference") {
    words.insert(words.end(), {"--diameter", "457.2"});
  }
  words.insert(words.end(), {option.Name, value});
  return words;
}

// A choice is one of a list of words, so it has no range ends to step past; the range test skips
// it and the choices test takes it instead.
bool Numeric(const TScaleOption& option) {
  return option.Kind != TScaleOptionKind::Choice;
}

}  // namespace

// The loop runs over the definitions themselves, so a numeric option added there is tested without
// a change here.
TEST(ScaleOptions, TheExporterTakesEachRangeToItsEndsAndNoFurther) {
  for (const TScaleOption& option : ScaleOptions()) {
    if (!Numeric(option)) {
      continue;
    }
    SCOPED_TRACE(option.Name);
    const std::string range = ScaleRangeText(option);
    // Lowest and Highest are whole numbers, so one less and one more are the nearest values
    // outside the range. ScaleValueText turns them into the text a user would type.
    for (const int outside : {option.Range.Lowest - 1, option.Range.Highest + 1}) {
      const TParseResult result =
          ParseExportOptions(CommandWith(option, ScaleValueText(option, outside)));
      // Searching backwards from position 0 can match only at the very start, so the message has
      // to begin with the option's name and a colon.
      EXPECT_EQ(result.Error.rfind(std::string(option.Name) + ": ", 0), 0u) << result.Error;
      EXPECT_NE(result.Error.find("allowed " + range), std::string::npos) << result.Error;
    }
  }
}

TEST(ScaleOptions, TheExporterOffersEachChoiceAndRefusesOthers) {
  // The sheet is part of the case because choices depend on it: --direction and --unit are tried
  // once for the ring and once for the tape.
  struct Case {
    const char* name;
    bool tape;
  };
  for (const Case c :
       {Case{"--direction", false}, Case{"--direction", true}, Case{"--numbering", false},
        Case{"--letters", false}, Case{"--unit", false}, Case{"--unit", true},
        Case{"--division", false}, Case{"--lines", false}, Case{"--paper", false}}) {
    const TScaleOption& option = ScaleOption(c.name);
    SCOPED_TRACE(std::string(c.name) + (c.tape ? " tape" : " ring"));
    std::vector<std::string> words = {c.tape ? "tape" : "ring", "-o", "x.pdf", "--diameter",
                                      "457.2"};
    for (const std::string& choice : ScaleChoices(option, c.tape)) {
      // Each choice goes into a fresh copy, so the option appears once per command and words keeps
      // only the base command for the refusal below.
      std::vector<std::string> with = words;
      with.insert(with.end(), {c.name, choice});
      EXPECT_EQ(ParseExportOptions(with).Error, "") << choice;
    }
    // The refused value must be missing from every list above. For --division it is a plausible
    // number, yet it lies between the offered 2 and 5.
    words.insert(words.end(), {c.name, "3"});
    const std::string error = ParseExportOptions(words).Error;
    EXPECT_NE(error.find(ScaleChoicesText(option, c.tape)), std::string::npos) << error;
  }
}

TEST(ScaleOptions, TheHelpShowsEachRangeAndStartFromItsDefinition) {
  const std::string help = ExportHelpText();
  struct Case {
    const char* name;
    const char* expected;
  };
  // These texts are written out by hand, not built from the definitions, so a changed range, start
  // value or wording must be changed here too. Each is looked for in the whole help; the name only
  // labels a failure.
  const Case cases[] = {
      {"--diameter", "ring: the reading circle, 100.0 to 3000.0; every"},
      {"--band", "(default 25.0); a cutting circle"},
      {"--zero", "0.0 to 359.9 (default 0.0)"},
      {"--from", "(default 0 to 360)"},
      {"--division", "degrees between graduations (default 1)"},
      {"--overlap", "100.0 (default 10.0); tiles fill the page within --margin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(help.find(c.expected), std::string::npos);
  }
}

TEST(ScaleOptions, AWindowReadsTheHelpAsOneSentence) {
  // The last argument chooses the sheet, false for the ring and true for the tape. The help's
  // "ring: the reading circle" loses its sheet prefix here, gains a capital and ends with a full
  // stop.
  EXPECT_EQ(ScaleHelpSentence(ScaleOption("--diameter"), false),
            "The reading circle, 100.0 to 3000.0; every graduation starts on it and runs "
            "inward.");
  EXPECT_EQ(ScaleHelpSentence(ScaleOption("--direction"), true),
            "Numbers grow down or up the tape.");
  EXPECT_EQ(ScaleChoicesText(ScaleOption("--division"), false), "0.5, 1, 2 or 5");
  // Vectors compare element by element, so the order of the choices counts as well: "down" comes
  // before "up".
  EXPECT_EQ(ScaleChoices(ScaleOption("--direction"), true),
            (std::vector<std::string>{"down", "up"}));
}
