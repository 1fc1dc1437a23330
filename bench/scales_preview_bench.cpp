// The scales window's preview: from a change of setting to the new preview shown, at 300 and
// 600 dots per inch, for a 457.2 mm and a 3000 mm ring (and the 3000 mm ring at 1200, whose pages
// exceed the preview's memory and are kept only as the overview), in the window as the program
// makes it on the offscreen platform. The target: 457.2 mm at 600 dpi within 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "PictureSession.h"
#include "PreviewView.h"
#include "ScalesWindow.h"
#include "SettingsForm.h"

namespace {

struct TCase {
  double Diameter;
  int Grid;
};
constexpr TCase kCases[] = {
    {457.2, 300}, {457.2, 600}, {3000.0, 300}, {3000.0, 600}, {3000.0, 1200}};

std::unique_ptr<QApplication> g_app;
std::unique_ptr<QTemporaryDir> g_configuration;

void Settle(ScalesWindow& window) {
  do {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  } while (window.Drawing());
}

void BM_SettingToPreviewShown(benchmark::State& state) {
  const TCase c = kCases[state.range(0)];
  ScalesWindow window;
  window.show();
  SettingsForm& form = *window.Settings();
  qobject_cast<QDoubleSpinBox*>(form.Field("--diameter"))->setValue(c.Diameter);
  auto* grid = qobject_cast<QComboBox*>(form.Field("--device-dpi"));
  grid->setCurrentIndex(grid->findData(c.Grid));
  qobject_cast<QDoubleSpinBox*>(form.Field("--resolution-hor"))->setValue(c.Grid);
  qobject_cast<QDoubleSpinBox*>(form.Field("--resolution-ver"))->setValue(c.Grid);
  Settle(window);
  auto* zero = qobject_cast<QDoubleSpinBox*>(form.Field("--zero"));
  double angle = 0;
  for (auto _ : state) {
    angle = angle >= 90 ? 0.5 : angle + 0.5;
    zero->setValue(angle);  // as a typed change: the preview follows
    Settle(window);
    QApplication::processEvents();  // the new picture painted
  }
  state.counters["pages"] = static_cast<double>(window.Preview()->Pages()->Pages.size());
  state.SetLabel(std::to_string(c.Diameter).substr(0, 6) + " mm at " + std::to_string(c.Grid) +
                 " dpi");
}
BENCHMARK(BM_SettingToPreviewShown)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  g_configuration = std::make_unique<QTemporaryDir>();
  g_app = std::make_unique<QApplication>(argc, argv);
  // The remembered pairs of a folder of its own.
  setenv("XDG_CONFIG_HOME", g_configuration->path().toLocal8Bit().constData(), 1);
  InstallPictureFaces();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_app.reset();
  return 0;
}
