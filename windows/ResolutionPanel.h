#pragma once
// The "Printer's Resolution" panel that each tool window carries, and what the three windows do
// with it alike: each bar rewrites its own text, and the way back to the main menu hands the
// pair on to the other two.

#include "Controls.h"
#include "Forms.h"

// A tool window derives from it, so that the panel's controls are fields of the window.
struct ResolutionPanel {
  TPanel* pnlCalibrate = nullptr;
  TScrollBar* hsbDotsPerInchHor = nullptr;
  TLabel* lblDpiHor = nullptr;
  TLabel* lblDpiHor2 = nullptr;
  TEdit* edtDpiHor = nullptr;
  TLabel* lblResolution = nullptr;
  TScrollBar* vsbDotsPerInchVer = nullptr;
  TLabel* lblDpiVer = nullptr;
  TLabel* lblDpiVer2 = nullptr;
  TEdit* edtDpiVer = nullptr;

  // Builds the panel at its place in the window, with its design values; wires nothing.
  void PlaceResolutionPanel(TWinControl* window, int left, int top);
  // The bodies of the window's two bar handlers: the bar's position into the edit beside it.
  void ShowDotsPerInchHor() const;
  void ShowDotsPerInchVer() const;
  // The body of the window's Main Menu handler: both verticals to the other tool windows, then
  // both horizontals (in the windows' order), then the window hides and the main menu shows.
  void ReturnToMainMenu(TForm& window) const;
};

// Wires the two bars to the window's handlers of the same names, and the Main Menu button and
// the window's closing (by the window system anyway: back to the menu, as the button does) to
// its Main Menu handler.
template <class TToolWindow>
void WireToolWindow(TToolWindow* window, TButton* mainMenu,
                    void (TToolWindow::*mainMenuClick)(TObject*)) {
  window->hsbDotsPerInchHor->OnChange = Handler(window, &TToolWindow::hsbDotsPerInchHorChange);
  window->vsbDotsPerInchVer->OnChange = Handler(window, &TToolWindow::vsbDotsPerInchVerChange);
  mainMenu->OnClick = Handler(window, mainMenuClick);
  window->OnClose = Handler(window, mainMenuClick);
}
