/*
 * Turns the settings typed in the window into an exporter command line and has the exporter's own
 * parser judge them. DefaultDesign fills the values from the option table, DesignArguments walks
 * the same table and passes on what suits the sheet, unit and vernier, and CheckDesign parses the
 * result and splits an error into a field and a reason. Apart from that, pages get names in
 * printing order, and a typed range is resolved to places among those names. The functions share
 * no state; the design is passed in and left unchanged.
 */
#include "ScaleDesign.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "PageTiling.h"
#include "RingGeometry.h"
#include "RingSheet.h"
#include "ScaleOptions.h"

namespace {

bool Applies(const TScaleOption& option, TScaleSheet sheet) {
  switch (option.Sheets) {
    case TScaleOptionSheets::Ring:
      return sheet == TScaleSheet::Ring;
    case TScaleOptionSheets::Tape:
      return sheet == TScaleSheet::Tape;
    case TScaleOptionSheets::Both:
      break;
  }
  return true;
}

// Whether the design's unit reads the option: equal divisions are counted by --divisions
// alone; the division and the numbers' spacing are the unit's own fields; the tape's range
// and the numbering of hours and divisions have defaults of their own where a field holds the
// degrees' start.
bool UnitTakes(const TScaleDesign& design, const TScaleOption& option) {
  const std::string name = option.Name;
  const auto unit = design.Values.find("--unit");
  // A design without a unit counts as degrees, the unit whose start values the fields hold.
  const std::string chosen = unit == design.Values.end() ? "degrees" : unit->second;
  if (name == "--divisions") {
    return chosen == "divisions";
  }
  if (chosen == "degrees" || design.Values.count(name) == 0) {
    return true;
  }
  if (name == "--division") {
    return chosen != "divisions";
  }
  const bool startValue =
      option.Kind == TScaleOptionKind::Choice
          ? design.Values.at(name) == option.Start
          : design.Values.at(name) == ScaleValueText(option, option.Range.Start);
  // Outside degrees, a field still at its start holds the degrees' value, so it is left out and
  // the unit's own default applies.
  return !(startValue && (name == "--from" || name == "--to" || name == "--numbering"));
}

// The circumference, as typed to the tenth of a millimetre, of a circle of that diameter as
// the fields type it ("457.2"), read whatever the locale's decimal point.
std::string CircumferenceOf(const std::string& diameter) {
  // Gathers the digits as tenths: "457.2" becomes 4572, and "457", having no point, is multiplied
  // to 4570. Times pi, 4572 gives 14363.36, rounded to 14363 tenths, or 1436.3 mm.
  long long tenths = 0;
  for (const char c : diameter) {
    if (c >= '0' && c <= '9') {
      tenths = tenths * 10 + (c - '0');
    }
  }
  if (diameter.find('.') == std::string::npos) {
    tenths *= 10;
  }
  return TenthsText(static_cast<int>(std::lround(tenths * 3.141592653589793238462643383279L)));
}

}  // namespace

TScaleDesign DefaultDesign() {
  TScaleDesign design;
  for (const TScaleOption& option : ScaleOptions()) {
    const bool choice = option.Kind == TScaleOptionKind::Choice;
    // A start below the option's lowest value is raised to it, so that the field opens within its
    // range.
    const int start = std::max(option.Range.Start, option.Range.Lowest);
    design.Values[option.Name] = choice ? option.Start : ScaleValueText(option, start);
  }
  // Set after the loop, since what a vernier reads takes its start from the unit's field and not
  // from the option table.
  design.Values["--reads"] = TenthsText(UnitField("--reads", TScaleUnit::Degrees).Range.Start);
  return design;
}

// "--reads" is not in this list because DesignArguments adds it itself, after the loop.
bool VernierTakes(const std::string& option) {
  for (const char* taken :
       {"--diameter", "--circumference", "--unit", "--division", "--lines", "--paper"}) {
    if (option == taken) {
      return true;
    }
  }
  return false;
}

// Builds the sheet's name and output, then the options in table order, then the printer's
// settings. An option is dropped if it belongs to the other sheet, has no value, isn't taken by
// the vernier or isn't read by the unit.
std::vector<std::string> DesignArguments(const TScaleDesign& design, const std::string& output) {
  const bool tape = design.Sheet == TScaleSheet::Tape;
  std::vector<std::string> words = {
      ScaleSheetName(design.Vernier ? TScaleSheet::Vernier : design.Sheet), "-o", output};
  for (const TScaleOption& option : ScaleOptions()) {
    const std::string name = option.Name;
    // Tested against the ring or tape beneath, also for a vernier, because that decides which
    // settings its fields hold.
    if (!Applies(option, design.Sheet) || design.Values.count(name) == 0) {
      continue;
    }
    if (design.Vernier && !VernierTakes(name)) {
      continue;
    }
    // A tape's circle is given one way, so whichever of the two measures the user didn't choose is
    // left out.
    if (tape && name == (design.ByCircumference ? "--diameter" : "--circumference")) {
      continue;
    }
    if (!UnitTakes(design, option)) {
      continue;
    }
    std::string value = design.Values.at(name);
    if (name == "--number-size" && value == ScaleValueText(option, option.Range.Start)) {
      // The exporter's own default: 4 mm, less on a circle too small for 4 mm numbers so close.
      continue;
    }
    // The values hold one list's wording of the direction; for a tape, its first and last choices
    // are exchanged for those at the same ends of the other list. Any other value passes
    // unchanged.
    if (name == "--direction" && tape && value == ScaleChoices(option, false).front()) {
      value = ScaleChoices(option, true).front();
    } else if (name == "--direction" && tape && value == ScaleChoices(option, false).back()) {
      value = ScaleChoices(option, true).back();
    }
    if (design.Vernier && tape && name == "--diameter") {
      // A tape's vernier is straight, a degree of it a 360th of the circle the tape wraps.
      words.insert(words.end(), {"--circumference", CircumferenceOf(value)});
      continue;
    }
    words.insert(words.end(), {name, value});
  }
  if (design.Vernier && design.Values.count("--reads") != 0) {
    words.insert(words.end(), {"--reads", design.Values.at("--reads")});
  }
  words.insert(
      words.end(),
      {"--resolution", TenthsText(design.DotsPerInchHor) + "," + TenthsText(design.DotsPerInchVer),
       "--device-dpi", std::to_string(design.Grid), "--margin", TenthsText(design.Margin)});
  return words;
}

TDesignCheck CheckDesign(const TScaleDesign& design, const std::string& output) {
  const TParseResult parsed = ParseExportOptions(DesignArguments(design, output));
  TDesignCheck check;
  if (parsed.Error.empty()) {
    check.Options = parsed.Options;
    return check;
  }
  // The message starts with the option at fault: "--band: 300.0 mm is not less than ...".
  const std::string& error = parsed.Error;
  // Stops at the first colon or space. For "--band: 300.0 mm is not less than ..." that is the
  // colon at 6, so the field is "--band" and the reason starts two characters on, at "300.0".
  const std::size_t end = error.find_first_of(": ");
  // A message that doesn't open with an option is put at the diameter, so that a failed check
  // still names a field.
  check.Field = error.rfind("--", 0) == 0 ? error.substr(0, end) : "--diameter";
  check.Reason = end != std::string::npos && error[end] == ':' ? error.substr(end + 2) : error;
  return check;
}

std::vector<std::string> ScalePageNames(const TExportOptions& options, int count) {
  std::vector<std::string> names;
  if (options.Scale == TScaleSheet::Ring) {
    names.emplace_back("assembly");
    for (const TRingTile& tile : LayOutRing(MeasureRing(options.Ring)).Tiles) {
      names.push_back(TileName(tile.Row, tile.Column));
    }
  }
  // Numbers follow on from the names already there. A tape starts with none, so a count of 3 gives
  // "1", "2" and "3".
  while (static_cast<int>(names.size()) < count) {
    names.push_back(std::to_string(names.size() + 1));
  }
  // Cuts the names to the count when the ring's layout gave more; a negative count gives an empty
  // list.
  names.resize(static_cast<std::size_t>(std::max(count, 0)));
  return names;
}

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
  for (char& c : text) {
    // std::toupper is undefined for negative values, which a plain char may hold outside ASCII,
    // hence the cast to unsigned char.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

// Takes the range apart at its commas and looks up both ends of each part, ignoring case and
// surrounding spaces. With pages "1" to "6", "2,4-5" gives the places 1, 3 and 4. One bad part
// refuses the whole range.
std::vector<int> ChoosePages(const std::vector<std::string>& names, const std::string& range,
                             std::string& problem) {
  problem.clear();
  std::vector<int> chosen;
  if (Trimmed(range).empty()) {
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
      chosen.push_back(k);
    }
    return chosen;
  }
  const auto find = [&](const std::string& name) {
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (Upper(names[k]) == Upper(Trimmed(name))) {
        return static_cast<int>(k);
      }
    }
    return -1;
  };
  std::size_t at = 0;
  // The end of the text counts as a last comma, and stepping past it ends the loop. After a
  // trailing comma the last part is empty and skipped.
  while (at <= range.size()) {
    const std::size_t comma = std::min(range.find(',', at), range.size());
    const std::string part = Trimmed(range.substr(at, comma - at));
    at = comma + 1;
    if (part.empty()) {
      continue;
    }
    const std::size_t dash = part.find('-');
    const int first = find(part.substr(0, dash));
    const int last = dash == std::string::npos ? first : find(part.substr(dash + 1));
    // A second dash, as in "1-2-3", is refused like an unknown name.
    if (first < 0 || last < 0 ||
        part.find('-', dash == std::string::npos ? dash : dash + 1) != std::string::npos) {
      problem = "no page \"" + part + "\"; the pages are " + names.front() + " to " + names.back();
      return {};
    }
    if (last < first) {
      problem = "\"" + part + "\" runs backwards";
      return {};
    }
    // Runs through the order of the names, so "A3-B1" takes whatever pages lie between them. A
    // page already chosen isn't added again: "1-3,2" gives three pages.
    for (int k = first; k <= last; ++k) {
      if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) {
        chosen.push_back(k);
      }
    }
  }
  // The result follows the sheet's order, not the typed one: "5,2" gives page 2 before page 5.
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}
