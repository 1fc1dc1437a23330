#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "StagedFiles.h"

namespace {

// Repeatable is tested before the other flags and leads straight to reading a value, so a
// repeatable option needs one whatever TakesValue says.
struct TOptionSpec {
  const char* Name;
  bool TakesValue;
  bool ValueAfterEquals = false;  // a flag that may take a value, as --print=QUEUE
  bool Repeatable = false;        // each value kept, in order
};

constexpr TOptionSpec kOptions[] = {
    {"--resolution", true},
    {"--width", true},
    {"--length", true},
    {"--lines", true},
    {"--numbers", true},
    {"--copies", true},
    {"--no-collate", false},
    {"--device-dpi", true},
    {"--paper", true},
    {"--output", true},
    // The ring and the tape.
    {"--diameter", true},
    {"--band", true},
    {"--unit", true},
    {"--division", true},
    {"--divisions", true},
    {"--numbers-every", true},
    {"--number-size", true},
    {"--zero", true},
    {"--direction", true},
    {"--numbering", true},
    {"--double", true},
    {"--letters", true},
    {"--overlap", true},
    {"--circumference", true},
    {"--from", true},
    {"--to", true},
    {"--whole", true},
    {"--stroke-font", true},
    {"--pages", true},
    {"--list-pages", false},
    {"--reads", true},
};

// Where the pages go beyond a file: their margin, or a printer.
constexpr TOptionSpec kPlacingOptions[] = {
    {"--margin", true},
    {"--print", false, true},
    {"--print-option", true, false, true},
};

// Matches the whole name exactly, without abbreviations, and returns a pointer into the static
// tables, or null if neither has it. The short form -o is in neither table, so the caller
// translates it first.
const TOptionSpec* KnownOption(const std::string& name) {
  const auto named = [&](const TOptionSpec& s) { return name == s.Name; };
  if (const auto* known = std::find_if(std::begin(kOptions), std::end(kOptions), named);
      known != std::end(kOptions)) {
    return known;
  }
  const auto* known = std::find_if(std::begin(kPlacingOptions), std::end(kPlacingOptions), named);
  return known != std::end(kPlacingOptions) ? known : nullptr;
}

class TWordReader {
 public:
  explicit TWordReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  TCommandWords Read() {
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
      const std::string& argument = arguments_[i];
      if (argument == "--help" || argument == "-h") {
        words_.Request = TRequest::Help;
        return words_;
      }
      if (argument == "--version") {
        words_.Request = TRequest::Version;
        return words_;
      }
      // A lone "-" is not an option; it goes on to the sheet name and is refused there.
      if (argument.size() > 1 && argument[0] == '-') {
        // Moves on to the last argument used, which the loop then steps past: "--width 80" at
        // index 0 returns 1, and reading resumes at 2.
        i = ReadOption(i);
      } else {
        ReadSheetName(argument);
      }
    }
    return words_;
  }

 private:
  // Returns the index of the option's last argument.
  std::size_t ReadOption(std::size_t index) {
    const std::string& argument = arguments_[index];
    const std::size_t equals = argument.find('=');
    std::string spelled = argument.substr(0, equals);
    // Both spellings share one key, so "-o a --output b" counts as given twice, while messages
    // still quote what was typed.
    const std::string name = spelled == "-o" ? "--output" : spelled;
    const TOptionSpec* known = KnownOption(name);
    if (known == nullptr) {
      throw TBadInput{"unknown option " + Quoted(spelled) + "; see korvane-export --help"};
    }
    if (words_.Has(name) && !known->Repeatable) {
      throw TBadInput{spelled + " is given twice"};
    }
    words_.Spelling[name] = spelled;
    if (known->Repeatable) {
      const std::size_t last = ReadValue(index, spelled, name, equals);
      // Given keeps only the latest value and Repeated keeps them all: values a and then b leave b
      // in the one and a, b in the other.
      words_.Repeated[name].push_back(words_.Given[name]);
      return last;
    }
    if (!known->TakesValue) {
      if (known->ValueAfterEquals) {
        // The next argument is left alone, and a bare "--print" is stored like "--print=", with an
        // empty value.
        words_.Given[name] = equals == std::string::npos ? "" : argument.substr(equals + 1);
        return index;
      }
      if (equals != std::string::npos) {
        throw TBadInput{spelled + " takes no value"};
      }
      words_.Given[name] = "";
      return index;
    }
    return ReadValue(index, spelled, name, equals);
  }

  // The option's value, after its "=" or as the next argument; returns the index of the last
  // argument read.
  std::size_t ReadValue(std::size_t index, const std::string& spelled, const std::string& name,
                        std::size_t equals) {
    const std::string& argument = arguments_[index];
    if (equals != std::string::npos) {
      // The split is at the first "=", so "--print-option=a=b" yields "a=b"; an empty value is
      // accepted here.
      words_.Given[name] = argument.substr(equals + 1);
      return index;
    }
    if (index + 1 >= arguments_.size()) {
      throw TBadInput{spelled + " needs a value; see korvane-export --help"};
    }
    // Taken as it stands, even with a leading dash: "--from -5" reads -5, and a "--help" in this
    // place is a value, not a request.
    words_.Given[name] = arguments_[index + 1];
    return index + 1;
  }

  void ReadSheetName(const std::string& argument) {
    if (words_.SheetGiven) {
      // "--print Office" means the queue: a flag takes its value only after "=".
      const bool queue = words_.Has("--print") && words_.Value("--print").empty();
      throw TBadInput{
          "unexpected argument " + Quoted(argument) +
          (queue ? ": name the printer as --print=" + argument : ": one sheet at a time")};
    }
    const std::string name = Lower(argument);
    for (const TSheet sheet : kAllSheets) {
      if (name == SheetName(sheet)) {
        words_.Sheet = sheet;
        words_.SheetGiven = true;
        return;
      }
    }
    for (const TScaleSheet scale : {TScaleSheet::Ring, TScaleSheet::Tape, TScaleSheet::Vernier}) {
      if (name == ScaleSheetName(scale)) {
        words_.Scale = scale;
        words_.SheetGiven = true;
        return;
      }
    }
    throw TBadInput{"unknown sheet " + Quoted(argument) +
                    "; choose calibration, altitude, protractor, ring, tape or vernier"};
  }

  const std::vector<std::string>& arguments_;
  TCommandWords words_;
};

}  // namespace

TCommandWords ReadCommandWords(const std::vector<std::string>& arguments) {
  return TWordReader(arguments).Read();
}

std::string Quoted(const std::string& text) {
  return QuotedFileName(text);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
