#include "ScaleDesign.h"

#include <algorithm>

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

}  // namespace

TScaleDesign DefaultDesign() {
  TScaleDesign design;
  for (const TScaleOption& option : ScaleOptions()) {
    const bool choice = option.Kind == TScaleOptionKind::Choice;
    const int start = std::max(option.Range.Start, option.Range.Lowest);
    design.Values[option.Name] = choice ? option.Start : ScaleValueText(option, start);
  }
  return design;
}

std::vector<std::string> DesignArguments(const TScaleDesign& design, const std::string& output) {
  const bool tape = design.Sheet == TScaleSheet::Tape;
  std::vector<std::string> words = {ScaleSheetName(design.Sheet), "-o", output};
  for (const TScaleOption& option : ScaleOptions()) {
    const std::string name = option.Name;
    if (!Applies(option, design.Sheet) || design.Values.count(name) == 0) {
      continue;
    }
    if (tape && name == (design.ByCircumference ? "--diameter" : "--circumference")) {
      continue;
    }
    std::string value = design.Values.at(name);
    if (name == "--direction" && tape && value == ScaleChoices(option, false).front()) {
      value = ScaleChoices(option, true).front();
    } else if (name == "--direction" && tape && value == ScaleChoices(option, false).back()) {
      value = ScaleChoices(option, true).back();
    }
    words.insert(words.end(), {name, value});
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
  const std::size_t end = error.find_first_of(": ");
  check.Field = error.rfind("--", 0) == 0 ? error.substr(0, end) : "--diameter";
  check.Reason = end != std::string::npos && error[end] == ':' ? error.substr(end + 2) : error;
  return check;
}
