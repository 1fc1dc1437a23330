#pragma once
// The words of korvane-export's command line: the options given, with their values as typed,
// and the sheet. Judges no value; ExportOptions does.

#include <map>
#include <string>
#include <vector>

#include "ExportOptions.h"

// Raised on the first fault; ParseExportOptions turns it into the result's message.
struct TBadInput {
  std::string Message;
};

struct TCommandWords {
  TRequest Request = TRequest::Export;
  std::map<std::string, std::string> Given;     // option -> value, "--output" for -o too
  std::map<std::string, std::string> Spelling;  // option -> as the user wrote it
  std::map<std::string, std::vector<std::string>> Repeated;  // every value of those that repeat
  TSheet Sheet = TSheet::Calibration;
  TScaleSheet Scale = TScaleSheet::None;  // the ring or the tape, in place of Sheet
  bool SheetGiven = false;

  bool Has(const std::string& option) const { return Given.count(option) != 0; }
  const std::string& Value(const std::string& option) const { return Given.at(option); }
};

// Reads the arguments in order, up to a request for help or the version; throws TBadInput at
// the first that is no known option, no option's value and not the one sheet's name.
TCommandWords ReadCommandWords(const std::vector<std::string>& arguments);

// What the user typed, quoted and escaped, so that a message stays one plain line.
std::string Quoted(const std::string& text);
std::string Lower(std::string text);
