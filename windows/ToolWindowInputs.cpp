/*
 * Answers a sheet's queries straight from the panel's controls and the global Application, caching
 * nothing, so two calls can differ if a control changes between them.
 */
#include "ToolWindowInputs.h"

#include "Application.h"
#include "SettingRanges.h"

int TToolWindowInputs::DotsPerInchHor() const {
  return panel_.hsbDotsPerInchHor->Position();
}

int TToolWindowInputs::DotsPerInchVer() const {
  return panel_.vsbDotsPerInchVer->Position();
}

std::string TToolWindowInputs::DotsPerInchHorText() const {
  // Comes from the edit box itself, not formatted from the scroll bar's position.
  return panel_.edtDpiHor->Text();
}

std::string TToolWindowInputs::DotsPerInchVerText() const {
  return panel_.edtDpiVer->Text();
}

int TToolWindowInputs::StripWidth() const {
  return kStripWidthRange.Start;
}

int TToolWindowInputs::StripLength() const {
  return kStripLengthRange.Start;
}

void TToolWindowInputs::ProcessMessages() const {
  Application->ProcessMessages();
}

bool TToolWindowInputs::Stopped() const {
  return Application->Terminated();
}

TLineChoice CheckedLines(const TRadioButton& thin, const TRadioButton& thick) {
  if (thin.Checked()) {
    return TLineChoice::Thin;
  }
  // With neither button checked the result is Graded, so no third button is needed here.
  return thick.Checked() ? TLineChoice::Thick : TLineChoice::Graded;
}
