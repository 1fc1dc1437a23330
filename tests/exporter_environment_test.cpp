// The exporter draws offscreen whatever the caller's environment says about windows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ExporterRuns.h"

namespace {

// Sets (or, given no value, removes) an environment variable of this process, the exporter's
// parent, for the scope; then puts back what was there.
class TScopedVariable {
 public:
  TScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    Set(value);
  }
  ~TScopedVariable() { Set(old_); }
  TScopedVariable(const TScopedVariable&) = delete;
  TScopedVariable& operator=(const TScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

struct PlatformCase {
  const char* name;
  const char* platform;
  const char* theme;  // QT_QPA_PLATFORMTHEME, or none
};

// Each names a way to reach a window system; no display or desktop exists, so any of them,
// once honoured, ends the exporter before it draws.
const PlatformCase kPlatformCases[] = {
    {"X11", "xcb", nullptr},
    {"Wayland", "wayland", nullptr},
    {"X11 with a desktop theme", "xcb", "gtk3"},
    {"an unknown platform", "no-such-platform", nullptr},
};

TEST(ExporterEnvironment, DrawsOffscreenWhateverPlatformTheCallerNames) {
  const TScopedVariable noDisplay("DISPLAY", std::nullopt);
  const TScopedVariable noWayland("WAYLAND_DISPLAY", std::nullopt);
  for (const PlatformCase& test : kPlatformCases) {
    SCOPED_TRACE(test.name);
    const TScratchFolder folder;
    const TScopedVariable platform("QT_QPA_PLATFORM", std::string(test.platform));
    const TScopedVariable theme("QT_QPA_PLATFORMTHEME", test.theme != nullptr
                                                            ? std::optional<std::string>(test.theme)
                                                            : std::nullopt);
    const TExporterRun run = RunExporter({"calibration", "-o", "sheet.pdf"}, folder.Path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(PdfPageCount(folder.File("sheet.pdf")), 1);
    const TExporterRun pictures =
        RunExporter({"calibration", "--device-dpi", "200", "-o", "sheet.png"}, folder.Path());
    EXPECT_EQ(pictures.ExitCode, 0) << pictures.Err;
    EXPECT_GT(ReadPng(folder.File("sheet-1.png")).Width, 0);
  }
}

}  // namespace
