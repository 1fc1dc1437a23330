#include "ScaleOptions.h"

#include <cassert>
#include <cctype>
#include <cstring>

#include "ScaleSettings.h"

namespace {

using K = TScaleOptionKind;
using S = TScaleOptionSheets;

std::vector<TScaleOption> MakeOptions() {
  return {
      {"--diameter",
       "Diameter",
       K::Tenths,
       S::Both,
       kRingDiameterRange,
       "mm",
       "",
       "",
       "",
       "--diameter D",
       {"ring: the reading circle, {range}; every", "graduation starts on it and runs inward"},
       "",
       {}},
      {"--band",
       "Band width",
       K::Tenths,
       S::Ring,
       kRingBandRange,
       "mm",
       "",
       "",
       "",
       "--band W",
       {"ring: the scale's depth inward, less than the radius",
        "(default {start}); a cutting circle at D/2 and D/2 - W"},
       "",
       {}},
      {"--zero",
       "Zero at",
       K::Tenths,
       S::Ring,
       kRingZeroRange,
       "degrees",
       "",
       "",
       "",
       "--zero A",
       {"ring: where 0 lies, clockwise from the page's top,", "{range} (default {start})"},
       "",
       {}},
      {"--direction",
       "Direction",
       K::Choice,
       S::Both,
       {},
       "",
       "cw|ccw",
       "down|up",
       "cw",
       "--direction cw|ccw",
       {"ring: numbers grow clockwise or anticlockwise"},
       "--direction down|up",
       {"tape: numbers grow down or up the tape"}},
      {"--numbering",
       "Numbering",
       K::Choice,
       S::Ring,
       {},
       "",
       "360|180|dec|24|24h",
       "",
       "360",
       "--numbering WAY",
       {"ring: 360, 0 to 359; 180, 0 to 180 both ways; dec, 0 to",
        "90 to 0 to 90 by quadrant (default {start}); for hours,",
        "on the tape too: 24, 0 to 23, or 24h, 0h to 23h"},
       "",
       {}},
      {"--double",
       "Second row",
       K::Choice,
       S::Both,
       {},
       "",
       "no|yes",
       "",
       "no",
       "--double yes|no",
       {"a second row of numbers beyond the first, running the",
        "other way, each row named beside its 0: RA and HA for",
        "hours, N and S for dec, else CW and CCW on the ring and",
        "DOWN and UP on the tape (default {start})"},
       "",
       {}},
      {"--letters",
       "Letters",
       K::Choice,
       S::Ring,
       {},
       "",
       "yes|no",
       "",
       "no",
       "--letters yes|no",
       {"ring: N, E, S, W beside 0, 90, 180, 270 (default {start})"},
       "",
       {}},
      {"--circumference",
       "Circumference",
       K::Tenths,
       S::Tape,
       kTapeLengthRange,
       "mm",
       "",
       "",
       "",
       "--circumference C",
       {"tape: the circle it wraps, {lowest} to {highest}; or",
        "--diameter D for a circle of pi times D; a degree of",
        "the tape is a 360th of that circle"},
       "",
       {}},
      {"--width",
       "Tape width",
       K::Tenths,
       S::Tape,
       kTapeWidthRange,
       "mm",
       "",
       "",
       "",
       "--width W",
       {"tape: its width, {range} (default {start})"},
       "",
       {}},
      {"--from",
       "From",
       K::Whole,
       S::Tape,
       kTapeFromRange,
       "degrees",
       "",
       "",
       "",
       "--from A --to B",
       {"tape: its range in whole degrees (default {start} to {start:--to});",
        "350 to 10 runs across 0; the tape is as long as its", "range of the circle"},
       "",
       {}},
      {"--to", "To", K::Whole, S::Tape, kTapeToRange, "degrees", "", "", "", "", {}, "", {}},
      {"--unit",
       "Unit",
       K::Choice,
       S::Both,
       {},
       "",
       "degrees|hours|divisions",
       "",
       "degrees",
       "--unit UNIT",
       {"what the scale counts: degrees; hours of right",
        "ascension, 15 degrees an hour, --division in minutes",
        "(1, 2, 5, 10 or 20, default 10), numbers every 60; or",
        "divisions, as --divisions sets (default {start})"},
       "",
       {}},
      {"--divisions",
       "Divisions",
       K::Whole,
       S::Both,
       kDivisionsRange,
       "",
       "",
       "",
       "",
       "--divisions N",
       {"N equal divisions instead of --division, {range},",
        "numbered 0 to N - 1 every --numbers-every divisions"},
       "",
       {}},
      {"--division",
       "Division",
       K::Choice,
       S::Both,
       kDivisionRange,
       "degrees",
       "0.5|1|2|5",
       "",
       "1",
       "--division 0.5|1|2|5",
       {"degrees between graduations (default {start})"},
       "",
       {}},
      {"--numbers-every",
       "Numbers every",
       K::Whole,
       S::Both,
       kNumbersEveryRange,
       "degrees",
       "",
       "",
       "",
       "--numbers-every N",
       {"degrees between numbers, a multiple of the division", "(default {start})"},
       "",
       {}},
      {"--number-size",
       "Number size",
       K::Tenths,
       S::Both,
       kNumberSizeRange,
       "mm",
       "",
       "",
       "",
       "--number-size S",
       {"the numbers' height in mm, {range} (default {start}),",
        "whatever the band; a band, tape or spacing too small",
        "for it is refused with what would fit"},
       "",
       {}},
      {"--overlap",
       "Overlap",
       K::Tenths,
       S::Both,
       kOverlapRange,
       "mm",
       "",
       "",
       "",
       "--overlap O",
       {"what neighbouring pages or pieces share, {lowest} to",
        "{highest} (default {start}); tiles fill the page within --margin"},
       "",
       {}},
      // Shared with the windows' sheets: their help lies with the other sheets' settings.
      {"--lines",
       "Line weights",
       K::Choice,
       S::Both,
       {},
       "",
       "thin|thick|graded",
       "",
       "graded",
       "",
       {},
       "",
       {}},
      {"--paper", "Paper", K::Choice, S::Both, {}, "", "a4|letter", "", "a4", "", {}, "", {}},
  };
}

std::string TenthsValue(int tenths) {
  const int magnitude = tenths < 0 ? -tenths : tenths;
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

std::string StartText(const TScaleOption& option) {
  return option.Kind == K::Choice ? option.Start : ScaleValueText(option, option.Range.Start);
}

// The line with its placeholders filled: {range}, {lowest}, {highest}, {start}, {start:NAME}.
std::string Filled(const TScaleOption& option, const std::string& line) {
  std::string text;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t open = line.find('{', at);
    if (open == std::string::npos) {
      text += line.substr(at);
      break;
    }
    const std::size_t close = line.find('}', open);
    assert(close != std::string::npos && "an unclosed placeholder in a setting's help");
    text += line.substr(at, open - at);
    const std::string name = line.substr(open + 1, close - open - 1);
    if (name == "range") {
      text += ScaleRangeText(option);
    } else if (name == "lowest") {
      text += ScaleValueText(option, option.Range.Lowest);
    } else if (name == "highest") {
      text += ScaleValueText(option, option.Range.Highest);
    } else if (name == "start") {
      text += StartText(option);
    } else if (name.rfind("start:", 0) == 0) {
      text += StartText(ScaleOption(name.substr(6)));
    } else {
      assert(false && "an unknown placeholder in a setting's help");
    }
    at = close + 1;
  }
  return text;
}

std::vector<std::string> Split(const std::string& choices) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at <= choices.size() && !choices.empty()) {
    const std::size_t bar = choices.find('|', at);
    words.push_back(choices.substr(at, bar == std::string::npos ? bar : bar - at));
    if (bar == std::string::npos) {
      break;
    }
    at = bar + 1;
  }
  return words;
}

void AddHelp(std::string& text, const TScaleOption& option, const char* synopsis,
             const std::vector<const char*>& help, int column) {
  std::string left = std::string("  ") + synopsis;
  left.resize(static_cast<std::size_t>(column), ' ');
  for (std::size_t line = 0; line < help.size(); ++line) {
    text += line == 0 ? left : std::string(static_cast<std::size_t>(column), ' ');
    text += Filled(option, help[line]);
    text += '\n';
  }
}

}  // namespace

const std::vector<TScaleOption>& ScaleOptions() {
  static const std::vector<TScaleOption> options = MakeOptions();
  return options;
}

const TScaleOption& ScaleOption(const char* name) {
  for (const TScaleOption& option : ScaleOptions()) {
    if (std::strcmp(name, option.Name) == 0) {
      return option;
    }
  }
  assert(false && "no such setting of the ring and the tape");
  return ScaleOptions().front();
}

const TScaleOption& ScaleOption(const std::string& name) {
  return ScaleOption(name.c_str());
}

std::string ScaleValueText(const TScaleOption& option, int value) {
  return option.Kind == K::Tenths ? TenthsValue(value) : std::to_string(value);
}

std::string ScaleRangeText(const TScaleOption& option) {
  return ScaleValueText(option, option.Range.Lowest) + " to " +
         ScaleValueText(option, option.Range.Highest);
}

std::vector<std::string> ScaleChoices(const TScaleOption& option, bool tape) {
  return Split(tape && option.TapeChoices[0] != '\0' ? option.TapeChoices : option.Choices);
}

std::string ScaleChoicesText(const TScaleOption& option, bool tape) {
  const std::vector<std::string> choices = ScaleChoices(option, tape);
  std::string text;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
  }
  return text;
}

std::string ScaleHelpSentence(const TScaleOption& option, bool tape) {
  const std::vector<const char*>& help =
      tape && !option.TapeHelp.empty() ? option.TapeHelp : option.Help;
  std::string text;
  for (const char* line : help) {
    text += (text.empty() ? "" : " ") + Filled(option, line);
  }
  for (const char* sheet : {"ring: ", "tape: "}) {
    if (text.rfind(sheet, 0) == 0) {
      text.erase(0, 6);
    }
  }
  if (!text.empty()) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    text += '.';
  }
  return text;
}

std::string ScaleHelpLines(int column) {
  std::string text;
  for (const TScaleOption& option : ScaleOptions()) {
    AddHelp(text, option, option.Synopsis, option.Help, column);
    if (option.TapeSynopsis[0] != '\0') {
      AddHelp(text, option, option.TapeSynopsis, option.TapeHelp, column);
    }
  }
  return text;
}

TUnitField UnitField(const std::string& option, TScaleUnit unit, int divisions) {
  const TUnitField none{"", K::Whole, "", "", {}, 1, ""};
  if (option == "--division") {
    switch (unit) {
      case TScaleUnit::Degrees:
        return {"degrees",
                K::Choice,
                "0.5|1|2|5",
                "1",
                kDivisionRange,
                0,
                "Degrees between graduations."};
      case TScaleUnit::Hours:
        return {"minutes",
                K::Choice,
                "1|2|5|10|20",
                "10",
                {1, 20, 10},
                0,
                "Minutes of time between graduations."};
      case TScaleUnit::Divisions:
        break;
    }
    return none;
  }
  if (option == "--numbers-every") {
    switch (unit) {
      case TScaleUnit::Degrees:
        return {"degrees",
                K::Whole,
                "",
                "",
                kNumbersEveryRange,
                1,
                "Degrees between numbers, a multiple of the division."};
      case TScaleUnit::Hours:
        return {"minutes",
                K::Whole,
                "",
                "",
                {60, 720, 60},
                60,
                "Minutes between numbers, a whole number of hours."};
      case TScaleUnit::Divisions:
        break;
    }
    return {"divisions",
            K::Whole,
            "",
            "",
            {1, divisions, RoundSpacing(divisions)},
            1,
            "Divisions between numbers, numbered 0 to N - 1."};
  }
  assert(option == "--reads" && "no setting of the scale's unit");
  switch (unit) {
    case TScaleUnit::Degrees:
      return {"degrees",
              K::Tenths,
              "",
              "",
              {1, 25, 1},
              1,
              "What one vernier division reads, a fraction of the division."};
    case TScaleUnit::Hours:
      return {"minutes",
              K::Whole,
              "",
              "",
              {1, 10, 1},
              1,
              "What one vernier division reads, a fraction of the division."};
    case TScaleUnit::Divisions:
      break;
  }
  return none;
}

std::vector<std::string> UnitChoices(const TUnitField& field) {
  return Split(field.Choices);
}

std::vector<std::string> NumberingChoices(TScaleUnit unit) {
  switch (unit) {
    case TScaleUnit::Hours:
      return {"24", "24h"};
    case TScaleUnit::Divisions:
      return {"360"};
    case TScaleUnit::Degrees:
      break;
  }
  return {"360", "180", "dec"};
}

int RoundSpacing(int divisions) {
  for (int power = 1;; power *= 10) {
    for (const int spacing : {power, 2 * power, 5 * power}) {
      if (spacing * 36 >= divisions) {
        return spacing;
      }
    }
  }
}
