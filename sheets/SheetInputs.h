#pragma once
// What a sheet reads of its settings, at the moment it reads them: a window hands its controls
// (a setting may change while a job is drawn, since the sheets hand control to the message loop),
// the exporter fixed values.

#include <string>

// "All thin", "All thick", "Graded".
enum class TLineChoice { Thin, Thick, Graded };

// A line's weight in dots: "All thin" is one dot whatever the resolution, "All thick" the
// thick weight, "Graded" the weight the sheet grades that line with.
int ChosenLineWidth(TLineChoice lines, int thick, int graded);

class TSheetInputs {
 public:
  virtual ~TSheetInputs() = default;
  // Tenths of a dot per inch.
  virtual int DotsPerInchHor() const = 0;
  virtual int DotsPerInchVer() const = 0;
  // The resolution pair as its texts show it (the protractor reads these).
  virtual std::string DotsPerInchHorText() const = 0;
  virtual std::string DotsPerInchVerText() const = 0;
  // Tenths of a millimetre.
  virtual int StripWidth() const = 0;
  virtual int StripLength() const = 0;
  virtual TLineChoice Lines() const = 0;
  // Whether degree numbers are printed.
  virtual bool Numbers() const = 0;
  // Hands control to the message loop, where there is one.
  virtual void ProcessMessages() const {}
  // The program is ending: no further job is begun.
  virtual bool Stopped() const { return false; }
};

// Settings that do not change: the exporter's, the benchmarks', the tests'.
struct TSheetSettings {
  int DotsPerInchHor = 0;
  int DotsPerInchVer = 0;
  int StripWidth = 0;
  int StripLength = 0;
  TLineChoice Lines = TLineChoice::Graded;
  bool Numbers = true;
};

// The settings' start values, those of a window that nobody has touched.
TSheetSettings StartSettings();

class TFixedSheetInputs : public TSheetInputs {
 public:
  explicit TFixedSheetInputs(const TSheetSettings& settings) : settings_(settings) {}
  int DotsPerInchHor() const override { return settings_.DotsPerInchHor; }
  int DotsPerInchVer() const override { return settings_.DotsPerInchVer; }
  std::string DotsPerInchHorText() const override;
  std::string DotsPerInchVerText() const override;
  int StripWidth() const override { return settings_.StripWidth; }
  int StripLength() const override { return settings_.StripLength; }
  TLineChoice Lines() const override { return settings_.Lines; }
  bool Numbers() const override { return settings_.Numbers; }

 private:
  TSheetSettings settings_;
};
