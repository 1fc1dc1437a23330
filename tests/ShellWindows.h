#pragma once
// Reaching the four windows' shared parts by name, and recording what happens to them in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Forms.h"
#include "UiTestingHooks.h"

// The resolution pair of one tool window and the button that leaves it.
struct ToolWindow {
  const char* name;
  TForm* form;
  TScrollBar* hsbDotsPerInchHor;
  TScrollBar* vsbDotsPerInchVer;
  TEdit* edtDpiHor;
  TEdit* edtDpiVer;
  TButton* mainMenu;
  TButton* opener;  // its button on the main menu
};

inline ToolWindow Tool(const std::string& name) {
  if (name == "frmCalibrate") {
    return {"frmCalibrate",
            frmCalibrate,
            frmCalibrate->hsbDotsPerInchHor,
            frmCalibrate->vsbDotsPerInchVer,
            frmCalibrate->edtDpiHor,
            frmCalibrate->edtDpiVer,
            frmCalibrate->btnMainMenu1,
            frmMain->btnCalibrate};
  }
  if (name == "frmAltitude") {
    return {"frmAltitude",
            frmAltitude,
            frmAltitude->hsbDotsPerInchHor,
            frmAltitude->vsbDotsPerInchVer,
            frmAltitude->edtDpiHor,
            frmAltitude->edtDpiVer,
            frmAltitude->btnMainMenu,
            frmMain->btnAltitude};
  }
  EXPECT_EQ(name, "frmAzimuth") << "no such tool window";
  return {"frmAzimuth",
          frmAzimuth,
          frmAzimuth->hsbDotsPerInchHor,
          frmAzimuth->vsbDotsPerInchVer,
          frmAzimuth->edtDpiHor,
          frmAzimuth->edtDpiVer,
          frmAzimuth->btnMainMenu,
          frmMain->btnAzimuth};
}

inline std::vector<ToolWindow> ToolWindows() {
  return {Tool("frmCalibrate"), Tool("frmAltitude"), Tool("frmAzimuth")};
}

// One log of events in the order they happen: shows and hides of the windows ("hide frmMain"),
// and runs of the change handlers that Watch wrapped ("frmAltitude.vsbDotsPerInchVer 4000
// ' 400.0'", with the text the handler left in its edit). It also checks that no two windows
// are ever visible at once.
class EventLog {
 public:
  EventLog() {
    testing_hooks::SetVisibilityObserver([this](TForm* form, bool visible) {
      lines_.push_back((visible ? "show " : "hide ") + form->Name());
      int shown = 0;
      for (TForm* window : {static_cast<TForm*>(frmMain), static_cast<TForm*>(frmCalibrate),
                            static_cast<TForm*>(frmAltitude), static_cast<TForm*>(frmAzimuth)}) {
        shown += window->Visible() ? 1 : 0;
      }
      EXPECT_LE(shown, 1) << "two windows visible after \"" << lines_.back() << "\"";
    });
  }
  ~EventLog() { testing_hooks::SetVisibilityObserver({}); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Logs every run of the bar's change handler, after the handler, with the edit it writes.
  void Watch(const std::string& window, TScrollBar* bar, TEdit* edit) {
    TNotifyEvent handler = bar->OnChange;
    bar->OnChange = [this, handler, window, bar, edit](TObject* sender) {
      handler(sender);
      lines_.push_back(window + "." + bar->Name() + " " + std::to_string(bar->Position()) + " '" +
                       edit->Text() + "'");
    };
  }
  void WatchResolution(const ToolWindow& tool) {
    Watch(tool.name, tool.hsbDotsPerInchHor, tool.edtDpiHor);
    Watch(tool.name, tool.vsbDotsPerInchVer, tool.edtDpiVer);
  }

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};
