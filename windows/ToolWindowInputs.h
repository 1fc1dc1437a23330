#pragma once
// A tool window's controls as its sheet reads them, at the moment it reads them: the window's
// own resolution pair, the message loop and, where the window has no such setting, its start
// value. The altitude and azimuth windows add their own choices.

#include "Controls.h"
#include "ResolutionPanel.h"
#include "SheetInputs.h"

class TToolWindowInputs : public TSheetInputs {
 public:
  explicit TToolWindowInputs(const ResolutionPanel& panel) : panel_(panel) {}
  int DotsPerInchHor() const override;
  int DotsPerInchVer() const override;
  std::string DotsPerInchHorText() const override;
  std::string DotsPerInchVerText() const override;
  int StripWidth() const override;
  int StripLength() const override;
  TLineChoice Lines() const override { return TLineChoice::Graded; }
  bool Numbers() const override { return true; }
  void ProcessMessages() const override;
  bool Stopped() const override;

 private:
  const ResolutionPanel& panel_;
};

// The line choice of a window's three thickness buttons: the first checked of thin and thick,
// otherwise graded.
TLineChoice CheckedLines(const TRadioButton& thin, const TRadioButton& thick);
