/*
 * Keeps one set of program windows for the whole process behind a started flag: the first start
 * builds them and gives the print dialog a fixed answer, later starts only ask the platform again,
 * and the end undoes both.
 */
#include "BenchSession.h"

#include "Application.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"
#include "HeadlessSession.h"
#include "ProgramWindows.h"

namespace {

bool g_started = false;

}  // namespace

bool StartBenchSession() {
  if (!ProcessSession("korvane-bench").Ok()) {
    return false;
  }
  if (!g_started) {
    g_started = true;
    CreateProgramWindows();
    SetPrintDialogRunner([](int& copies, bool& collate) {
      copies = 1;
      collate = true;
      return true;
    });
  }
  return true;
}

void EndBenchSession() {
  if (g_started) {
    g_started = false;
    SetPrintDialogRunner({});
    // The windows go while the platform still runs.
    DestroyProgramWindows();
  }
  EndProcessSession();
}

void SetResolutionEverywhere(int tenths) {
  for (const TSheet sheet : kAllSheets) {
    ResolutionPanel& panel = *SheetWindow(sheet).Resolution;
    panel.hsbDotsPerInchHor->SetPosition(tenths);
    panel.vsbDotsPerInchVer->SetPosition(tenths);
  }
}
