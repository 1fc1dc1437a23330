#pragma once
// Each setting of the ring and the tape defined once: its option's name, its label in a window,
// its range and start value, its unit and decimals, its choices and its help. The exporter's
// parsing and help and the scales window's fields are made from these definitions.

#include <string>
#include <vector>

#include "ScaleSettings.h"
#include "SettingRanges.h"

enum class TScaleOptionKind {
  Tenths,  // a number with one decimal, held in tenths
  Whole,   // a whole number
  Choice,  // one of a few words
};

// Which sheets a setting applies to.
enum class TScaleOptionSheets { Ring, Tape, Both };

struct TScaleOption {
  const char* Name;   // the option: "--diameter"
  const char* Label;  // the window's field: "Diameter"
  TScaleOptionKind Kind;
  TScaleOptionSheets Sheets;
  TTenthsRange Range;  // tenths for Tenths, the value itself for Whole
  const char* Unit;    // "mm", "degrees"; empty for a choice
  // The choices as typed, '|' between them, the start value first among the ring's ("cw|ccw");
  // the tape's own where they differ ("down|up"), else empty.
  const char* Choices;
  const char* TapeChoices;
  const char* Start;  // a choice's start value
  // The help's left column ("--diameter D") and its text, one entry a line; "{range}" and
  // "{start}" stand for the range ("100.0 to 3000.0") and the start value ("25.0").
  const char* Synopsis;
  std::vector<const char*> Help;
  // The tape's line where it has one of its own (--direction).
  const char* TapeSynopsis;
  std::vector<const char*> TapeHelp;
};

// The settings in the help's order.
const std::vector<TScaleOption>& ScaleOptions();
// The one of that name; asserts that it exists. A name given as text makes no temporary string,
// which g++ 14 would suspect of outliving the reference returned.
const TScaleOption& ScaleOption(const std::string& name);
const TScaleOption& ScaleOption(const char* name);

// "100.0 to 3000.0" for tenths, "1 to 360" for a whole number.
std::string ScaleRangeText(const TScaleOption& option);
// A value of the option's kind as typed: 4572 is "457.2" for tenths.
std::string ScaleValueText(const TScaleOption& option, int value);
// The choices in order, for the ring or the tape.
std::vector<std::string> ScaleChoices(const TScaleOption& option, bool tape);
// The choices as a message offers them: "0.5, 1, 2 or 5".
std::string ScaleChoicesText(const TScaleOption& option, bool tape);
// The help text as a sentence for a window: its lines joined, placeholders filled.
std::string ScaleHelpSentence(const TScaleOption& option, bool tape);
// The help's lines for the exporter: the synopsis in a column of that width, then the text.
std::string ScaleHelpLines(int column);

// A setting that counts in the scale's unit, as that unit reads it: the division, the numbers'
// spacing and what a vernier division reads are tenths of a degree or whole degrees, minutes,
// or divisions. The exporter checks against these and the scales window's fields show them.
struct TUnitField {
  const char* Unit;  // what it counts, "degrees", "minutes", "divisions"; empty for none
  TScaleOptionKind Kind;
  const char* Choices;  // a choice's values as typed, '|' between
  const char* Start;    // a choice's start value
  TTenthsRange Range;   // a number's range and start, as the settings hold it
  int Step;             // a whole number's step: 60 for minutes of whole hours
  const char* Help;     // for a window, a sentence
};
// The field of "--division", "--numbers-every" or "--reads" on a scale of unit; Unit is empty
// where that unit takes no such setting: equal divisions are set by --divisions alone, and a
// vernier reads degrees or hours. The spacing of divisions reaches up to their count.
TUnitField UnitField(const std::string& option, TScaleUnit unit, int divisions = 0);
// Its choices in order.
std::vector<std::string> UnitChoices(const TUnitField& field);
// The numberings of --numbering that a scale of unit takes, its start first: 360, 180 and dec
// for degrees; 24 and 24h for hours; 360 alone for equal divisions, numbered 0 to N - 1.
std::vector<std::string> NumberingChoices(TScaleUnit unit);
// The numbers' spacing of N divisions by default: 1, 2 or 5 times a power of ten, some 36
// numbers round the circle or fewer.
int RoundSpacing(int divisions);
