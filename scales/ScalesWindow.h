#pragma once
// Korvane Scales: the ring and the tape designed in one window, with a live preview of the very
// dots that are saved or printed. The settings on the left, the preview on the right; the
// pages are drawn off the interface thread, the newest request winning.

#include <QFutureWatcher>
#include <QMainWindow>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "PreviewPages.h"
#include "PrintingService.h"
#include "ScaleDesign.h"

class QAction;
class QFormLayout;
class QLineEdit;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class CalibrationPanel;
class PreviewView;
class TResolutionMemory;
class SettingsForm;

// The print dialog's part: true when confirmed, copies and collate the user's choice.
using TPrintDialogAnswer =
    std::function<bool(TPrintingService& printers, int& copies, bool& collate)>;

class ScalesWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ScalesWindow(QWidget* parent = nullptr);
  ~ScalesWindow() override;

  SettingsForm* Settings() const { return settings_; }
  PreviewView* Preview() const { return preview_; }
  // Which pages the preview shows: 0 the saved pages, 1 the printer's chosen last.
  QComboBox* PagesFor() const { return target_; }
  // The design as checked last: its options when good.
  const TDesignCheck& Check() const { return check_; }
  // Whether a preview is being drawn; tests wait for it to end.
  bool Drawing() const { return drawing_; }
  // Saves the design's pages as the exporter writes them (.pdf, .png, .svg by the ending);
  // false with the reason in the status bar when it could not.
  bool SaveTo(const QString& path);
  bool SaveWholeTo(const QString& path, const QString& strokeFont);
  // The system's printers and their dialog, for tests: otherwise the printing module is loaded
  // on the first print, and its dialog shown.
  void SetPrinters(TPrintingService* printers, TPrintDialogAnswer answer);
  // The pages to print by name ("B3", "A1-A3"); empty for all.
  QLineEdit* PageRange() const { return range_; }
  // Prints the design's pages of the range, as the print dialog answers, on the printer chosen
  // there; false with the reason in the status bar when nothing was printed.
  bool Print();
  // Prints the calibration square at the pair of the fields on the printer the dialog chooses.
  bool PrintTestSquare();
  // The pair from the square's measured sides, into the fields and remembered for the printer
  // the square was printed on; false when there is no test print or the pair is out of range.
  bool UseMeasured();
  CalibrationPanel* Calibration() const { return calibration_; }

 private:
  void SettingsChanged();
  void StartPreview();
  void PreviewDrawn(int request);
  void PreviewProgress(int request, int done, int total);
  void CancelPreview();
  void PageChosen(int index);
  void ZoomChosen(int index);
  void SaveClicked();
  void SaveWholeClicked();
  void PrintClicked();
  void UpdateDescription();
  static QString Counted(int count, const QString& one, const QString& many);
  // In ScalesWindowPrinting.cpp, with Print, PrintTestSquare and UseMeasured.
  // The dialog's printer, set up for the jobs to come, and its page; none when cancelled.
  std::optional<TChosenPage> ChoosePrinter(int& copies);
  void SetPrinter(const TChosenPage& page);
  void Remember(const std::string& queue, int dotsPerInch, int hor, int ver);

  SettingsForm* settings_ = nullptr;
  PreviewView* preview_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QComboBox* page_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QDoubleSpinBox* screenDpi_ = nullptr;
  QLabel* count_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QAction* print_ = nullptr;
  QAction* save_ = nullptr;
  QAction* saveWhole_ = nullptr;
  QTimer* settle_ = nullptr;
  QLineEdit* range_ = nullptr;
  QFormLayout* printRange_ = nullptr;
  QComboBox* target_ = nullptr;  // the preview's pages: saved, or the printer's
  std::optional<TChosenPage> printer_;
  CalibrationPanel* calibration_ = nullptr;
  std::unique_ptr<TResolutionMemory> memory_;
  // The test square's printer and pair, once printed.
  std::string squareQueue_;
  int squareDotsPerInch_ = 0;
  int squareHor_ = 0;
  int squareVer_ = 0;
  std::unique_ptr<TPrintingService> loaded_;
  TPrintingService* printers_ = nullptr;
  TPrintDialogAnswer answer_;

  TDesignCheck check_;
  int request_ = 0;  // the newest request; older ones are abandoned
  std::shared_ptr<std::atomic<bool>> cancelFlag_;
  QFutureWatcher<TPreviewPages>* watcher_ = nullptr;
  bool drawing_ = false;
  std::shared_ptr<const TPreviewPages> shown_;
};
