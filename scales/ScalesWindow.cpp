/*
 * Builds the window that turns the settings form into a checked design and a preview, and saves
 * that design to files. A change in the form ends in SettingsChanged, which checks the design into
 * check_ and starts a zero-length timer; the timer runs StartPreview, which draws in a pool
 * thread, and PreviewDrawn puts the result on screen. request_ numbers the drawings, so progress
 * and results of an overtaken one are dropped, while cancelFlag_ tells its worker to stop. Saving
 * checks the design afresh and draws on the calling thread under the sheet drawing mutex.
 */
#include "ScalesWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <sstream>

#include "CalibrationPanel.h"
#include "ExportRun.h"
#include "PageArea.h"
#include "PreviewView.h"
#include "PrinterError.h"
#include "PrintingService.h"
#include "ResolutionMemory.h"
#include "RingSheet.h"
#include "ScaleSheetPages.h"
#include "SettingsForm.h"
#include "StrokeFont.h"
#include "TapeSheet.h"
#include "VernierGeometry.h"

namespace {

// Describes the design in one sentence for the preview's tooltip and accessible text. The vernier
// is tested first because it is described by its own settings whichever sheet it belongs to; what
// is neither vernier nor ring is worded as a tape.
QString SheetWords(const TExportOptions& options) {
  // Lengths are held as whole tenths of a millimetre, so 1205 becomes "120.5 mm" without any
  // floating-point rounding.
  const auto mm = [](int tenths) {
    return QStringLiteral("%1.%2 mm").arg(tenths / 10).arg(tenths % 10);
  };
  if (options.Scale == TScaleSheet::Vernier) {
    const TVernierSettings& vernier = options.Vernier;
    // A circumference of zero means the circle was given by its diameter; the words and the number
    // must be picked by the same test.
    return QObject::tr("Vernier of %1 divisions for a %2 %3")
        .arg(VernierDivisions(vernier.Marks, vernier.Reads))
        .arg(vernier.Circumference != 0 ? QObject::tr("tape of circumference")
                                        : QObject::tr("ring of diameter"),
             mm(vernier.Circumference != 0 ? vernier.Circumference : vernier.Diameter));
  }
  if (options.Scale == TScaleSheet::Ring) {
    // The strings go in through one arg call, which replaces the markers in a single pass, so a
    // percent sign inside the title is not taken for a marker.
    return QObject::tr("%1 of %2 diameter, band %3")
        .arg(QString::fromStdString(RingTitle(options.Ring)), mm(options.Ring.Diameter),
             mm(options.Ring.Band));
  }
  const TTapeSettings& tape = options.Tape;
  return QObject::tr("%1 %2 to %3 degrees for a circle of %4 %5, width %6")
      .arg(QString::fromUtf8(TapeTitle(tape.Marks)))
      .arg(tape.From)
      .arg(tape.To)
      .arg(tape.Circumference != 0 ? QObject::tr("circumference") : QObject::tr("diameter"),
           mm(tape.Circumference != 0 ? tape.Circumference : tape.Diameter), mm(tape.Width));
}

}  // namespace

ScalesWindow::ScalesWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(tr("Korvane Scales"));

  settings_ = new SettingsForm;
  calibration_ = new CalibrationPanel;
  auto* settingsSide = new QWidget;
  auto* settingsLayout = new QVBoxLayout(settingsSide);
  settingsLayout->addWidget(settings_);
  // Added empty here to hold its place between the settings and the calibration panel; the page
  // range row goes in further down, once its field exists.
  printRange_ = new QFormLayout;
  settingsLayout->addLayout(printRange_);
  settingsLayout->addWidget(calibration_);
  settingsLayout->addStretch(1);
  auto* settingsScroll = new QScrollArea;
  settingsScroll->setWidget(settingsSide);
  settingsScroll->setWidgetResizable(true);
  settingsScroll->setFrameShape(QFrame::NoFrame);

  preview_ = new PreviewView;
  scroll_ = new QScrollArea;
  scroll_->setWidget(preview_);
  // Matches "Fit", the zoom box's first entry. ZoomChosen does not run for the starting entry, so
  // the two have to agree here.
  scroll_->setWidgetResizable(true);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setFocusPolicy(Qt::NoFocus);

  page_ = new QComboBox;
  page_->setAccessibleName(tr("Page shown"));
  page_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // ZoomChosen casts the index straight to TPreviewZoom, so the entries must stay in the order of
  // that enum.
  zoom_ = new QComboBox;
  zoom_->addItem(tr("Fit"));
  zoom_->addItem(tr("1 printer dot : 1 screen pixel"));
  zoom_->addItem(tr("True size"));
  zoom_->setAccessibleName(tr("Zoom"));
  zoom_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  screenDpi_ = new QDoubleSpinBox;
  screenDpi_->setDecimals(1);
  // Set before the value: a spin box clamps to the range it has, and the default upper limit of
  // about 100 would cut a screen of 141.2 dpi short.
  screenDpi_->setRange(30, 1000);
  screenDpi_->setSuffix(tr(" dpi"));
  // The screen's own figure is only a starting point that the user can correct; 96 stands in when
  // the window has no screen.
  screenDpi_->setValue(screen() != nullptr ? screen()->physicalDotsPerInch() : 96);
  screenDpi_->setAccessibleName(tr("Screen dots per inch"));
  screenDpi_->setToolTip(
      tr("The screen's dots per inch for the true-size zoom: hold a ruler to the screen and "
         "change it until 100 mm measure 100 mm."));
  auto* viewBar = new QHBoxLayout;
  auto* pageLabel = new QLabel(tr("&Page:"));
  pageLabel->setBuddy(page_);
  auto* zoomLabel = new QLabel(tr("&Zoom:"));
  zoomLabel->setBuddy(zoom_);
  auto* screenLabel = new QLabel(tr("Sc&reen:"));
  screenLabel->setBuddy(screenDpi_);
  viewBar->addWidget(pageLabel);
  viewBar->addWidget(page_);
  viewBar->addWidget(zoomLabel);
  viewBar->addWidget(zoom_);
  viewBar->addWidget(screenLabel);
  viewBar->addWidget(screenDpi_);
  target_ = new QComboBox;
  // Entry 0 is the saved pages. SetPrinter adds entry 1 when a printer is first chosen, and
  // StartPreview tests for that index.
  target_->addItem(tr("Saved pages"));
  target_->setAccessibleName(tr("Pages for"));
  target_->setToolTip(
      tr("The pages of Save..., on the page grid and margin of the settings; or "
         "the pages of the printer chosen last, on its printable area."));
  auto* targetLabel = new QLabel(tr("Pages &for:"));
  targetLabel->setBuddy(target_);
  viewBar->addWidget(targetLabel);
  viewBar->addWidget(target_);
  range_ = new QLineEdit;
  range_->setPlaceholderText(tr("all"));
  range_->setAccessibleName(tr("Pages to print"));
  range_->setToolTip(
      tr("The pages to print by name, such as B3 or A1-A3, commas between; "
         "empty for every page."));
  // Beside the settings: the preview's bar keeps its room for the page, zoom and screen.
  auto* rangeLabel = new QLabel(tr("Pri&nt pages"));
  rangeLabel->setBuddy(range_);
  printRange_->addRow(rangeLabel, range_);
  viewBar->addStretch(1);
  auto* previewSide = new QWidget;
  auto* previewLayout = new QVBoxLayout(previewSide);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  previewLayout->addLayout(viewBar);
  previewLayout->addWidget(scroll_, 1);

  auto* splitter = new QSplitter;
  splitter->addWidget(settingsScroll);
  splitter->addWidget(previewSide);
  // Index 1 is the preview, which takes the extra width when the window grows.
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  QMenu* file = menuBar()->addMenu(tr("&File"));
  print_ = file->addAction(tr("&Print..."), this, &ScalesWindow::PrintClicked);
  print_->setShortcut(QKeySequence::Print);
  save_ = file->addAction(tr("&Save..."), this, &ScalesWindow::SaveClicked);
  save_->setShortcut(QKeySequence::Save);
  saveWhole_ = file->addAction(tr("Save &whole drawing..."), this, &ScalesWindow::SaveWholeClicked);
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);

  count_ = new QLabel;
  progress_ = new QProgressBar;
  progress_->setMaximumWidth(200);
  progress_->setVisible(false);
  progress_->setAccessibleName(tr("Drawing the preview"));
  cancel_ = new QPushButton(tr("Cancel"));
  cancel_->setVisible(false);
  statusBar()->addPermanentWidget(count_);
  statusBar()->addPermanentWidget(progress_);
  statusBar()->addPermanentWidget(cancel_);

  // Single shot with no delay: it fires once the event loop is free. Starting it again while it
  // waits restarts it, so several changes made in one go lead to one drawing.
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(0);

  // Connected only after the boxes are filled. The first entry added to an empty combo box emits
  // currentIndexChanged, and for target_ that would call SettingsChanged while print_, save_ and
  // settle_ are still null.
  connect(settings_, &SettingsForm::Changed, this, &ScalesWindow::SettingsChanged);
  connect(settle_, &QTimer::timeout, this, &ScalesWindow::StartPreview);
  // Entry 0 of the page box is the whole sheet, so page 0 is entry 1. Going through the box keeps
  // it in step with the preview, as its signal runs PageChosen.
  connect(preview_, &PreviewView::PageClicked, this,
          [this](int page) { page_->setCurrentIndex(page + 1); });
  connect(page_, &QComboBox::currentIndexChanged, this, &ScalesWindow::PageChosen);
  connect(zoom_, &QComboBox::currentIndexChanged, this, &ScalesWindow::ZoomChosen);
  connect(target_, &QComboBox::currentIndexChanged, this, &ScalesWindow::SettingsChanged);
  connect(screenDpi_, &QDoubleSpinBox::valueChanged, preview_, &PreviewView::SetScreenDotsPerInch);
  connect(cancel_, &QPushButton::clicked, this, &ScalesWindow::CancelPreview);
  connect(calibration_->PrintSquare(), &QPushButton::clicked, this, &ScalesWindow::PrintTestSquare);
  connect(calibration_->UseMeasured(), &QPushButton::clicked, this, &ScalesWindow::UseMeasured);

  // Loaded before the first check, so that the first preview is already drawn at the remembered
  // pair. SetResolution can emit Changed at once, which is why the widgets and the timer must
  // exist by now.
  memory_ = std::make_unique<TResolutionMemory>();
  if (const std::optional<TRememberedPair> latest = memory_->Latest()) {
    settings_->SetResolution(latest->Hor, latest->Ver);
  }

  // The box got its value before it was connected, so the preview has to be told the starting
  // figure by hand.
  preview_->SetScreenDotsPerInch(screenDpi_->value());
  // Keyboard use starts at the first setting.
  settings_->Field("--sheet")->setFocus();
  resize(1100, 760);
  SettingsChanged();
  if (const QString problem = memory_->TakeProblem(); !problem.isEmpty()) {
    statusBar()->showMessage(problem);
  } else if (const std::optional<TRememberedPair> latest = memory_->Latest()) {
    statusBar()->showMessage(tr("The resolution pair last confirmed for \"%1\" at %2 dpi")
                                 .arg(QString::fromStdString(latest->Queue))
                                 .arg(latest->DotsPerInch),
                             8000);
  }
}

// The flag makes a running drawing stop early, and the wait keeps the window from going away while
// a worker still runs. It waits for the whole global pool, so other work queued there delays
// closing too.
ScalesWindow::~ScalesWindow() {
  CancelPreview();
  QThreadPool::globalInstance()->waitForDone();
}

// Checks the form's design into check_, shows the reason beside the field at fault and enables the
// commands to match. Passing an empty reason to ShowReason clears the one shown before, so it is
// called for good designs as well.
void ScalesWindow::SettingsChanged() {
  check_ = CheckDesign(settings_->Design());
  settings_->ShowReason(check_.Field, QString::fromStdString(check_.Reason));
  const bool good = check_.Ok();
  print_->setEnabled(good);
  save_->setEnabled(good);
  // The whole drawing is of the ring's or the tape's sheet; a vernier is one page already.
  saveWhole_->setEnabled(good && check_.Options.Scale != TScaleSheet::Vernier);
  if (!good) {
    // Cancelling writes its own status message, so it comes before the reason, which then replaces
    // it.
    CancelPreview();
    statusBar()->showMessage(tr("Not drawn: %1").arg(QString::fromStdString(check_.Reason)));
    return;
  }
  // Typing never waits for drawing: the drawing starts once the events in hand are handled.
  settle_->start();
}

// Starts drawing check_'s design for the pages picked in target_. Runs on the interface thread and
// returns before the pages are drawn; the result comes back through the watcher.
void ScalesWindow::StartPreview() {
  if (cancelFlag_) {
    cancelFlag_->store(true);  // older requests are abandoned
  }
  // Raised before anything can fail, so a result from an older drawing is refused even when this
  // request ends early.
  const int request = ++request_;
  // A new flag for each request: the old one stays set for the worker that still reads it, and
  // clearing a shared flag would set that worker going again.
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  cancelFlag_ = cancel;
  drawing_ = true;
  progress_->setValue(0);
  // A copy, which the worker gets by value. Fitting it to the printer's page leaves check_ as the
  // design was checked, and later edits do not reach a drawing under way.
  TExportOptions options = check_.Options;
  TPreviewFrame frame = FilePreviewFrame(options);
  if (target_->currentIndex() == 1 && printer_) {
    // The printer's pages: the tiles fill its printable area, in its own dots.
    const TChosenPage& page = *printer_;
    // A non-empty answer is the reason the sheet does not fit the area; the request then ends here
    // and no worker is started.
    if (const std::string tight = FitScaleSheet(
            options, {page.DotsPerInch, {page.Left, page.Top}, page.Width, page.Height});
        !tight.empty()) {
      drawing_ = false;
      statusBar()->showMessage(tr("Not drawn: %1").arg(QString::fromStdString(tight)));
      return;
    }
    frame = {page.DotsPerInch, QSize(page.Width, page.Height), QPoint(), page.Width, page.Height};
  }
  statusBar()->showMessage(tr("Drawing the preview..."));
  // Its finished signal is delivered on the interface thread, so shown_ and the widgets are
  // touched there and not by the worker. It is released before the request is compared, so that
  // overtaken drawings free theirs too.
  auto* watcher = new QFutureWatcher<TPreviewPages>(this);
  connect(watcher, &QFutureWatcher<TPreviewPages>::finished, this, [this, watcher, request] {
    watcher->deleteLater();
    if (request != request_) {
      return;
    }
    shown_ = std::make_shared<const TPreviewPages>(watcher->result());
    PreviewDrawn(request);
  });
  QPointer<ScalesWindow> self(this);
  // The worker holds its own share of the flag, so the flag outlives the window's switch to a
  // newer one. It reaches the window only through calls queued to the interface thread.
  watcher->setFuture(QtConcurrent::run([options, frame, cancel, self, request] {
    return DrawPreviewPages(options, frame, *cancel, [&](int done, int total) {
      // Reports the first page, every fourth and the last, so that a long sheet does not flood the
      // event queue: of 10 pages, 1, 4, 8 and 10 are reported.
      if (done == 1 || done % 4 == 0 || done == total) {
        QMetaObject::invokeMethod(
            self,
            [self, request, done, total] {
              if (self) {
                self->PreviewProgress(request, done, total);
              }
            },
            Qt::QueuedConnection);
      }
    });
  }));
  // A long drawing shows its progress and may be cancelled.
  QTimer::singleShot(300, this, [this, request] {
    // Within the 300 ms the drawing may have ended or been replaced; the bar and button must not
    // appear for it then.
    if (drawing_ && request == request_) {
      progress_->setVisible(true);
      cancel_->setVisible(true);
    }
  });
}

// Reports are queued, so some can arrive after a newer request has begun; those are dropped.
void ScalesWindow::PreviewProgress(int request, int done, int total) {
  if (request != request_) {
    return;
  }
  progress_->setRange(0, total);
  progress_->setValue(done);
}

// Runs only for the newest request, after shown_ has been set. A cancelled or failed drawing
// returns before the page box and the preview are touched.
void ScalesWindow::PreviewDrawn(int) {
  drawing_ = false;
  progress_->setVisible(false);
  cancel_->setVisible(false);
  if (shown_->Cancelled) {
    statusBar()->showMessage(tr("Preview cancelled"));
    return;
  }
  if (!shown_->Problem.isEmpty()) {
    statusBar()->showMessage(tr("Not drawn: %1").arg(shown_->Problem));
    return;
  }
  const int keep = page_->currentIndex();
  // The page is found again by name, not by position, because a new tiling can move it: B3 stays
  // chosen if the new sheet has a B3, otherwise the whole sheet is shown.
  const QString kept = page_->currentText();
  {
    // Clearing and refilling would run PageChosen on a half-filled list; it is called once by hand
    // below, after the preview has the new pages.
    const QSignalBlocker quiet(page_);
    page_->clear();
    page_->addItem(tr("Whole sheet"));
    for (const TPreviewPage& page : shown_->Pages) {
      page_->addItem(page.Name);
    }
    const int again = page_->findText(kept);
    page_->setCurrentIndex(again >= 0 ? again : (keep > 0 ? 0 : 0));
  }
  preview_->SetPages(shown_);
  PageChosen(page_->currentIndex());
  count_->setText(Counted(static_cast<int>(shown_->Pages.size()), tr("page"), tr("pages")) +
                  QStringLiteral(", ") +
                  Counted(shown_->Sheets, tr("sheet of paper"), tr("sheets of paper")));
  statusBar()->showMessage(tr("Preview ready"), 3000);
  UpdateDescription();
}

// Does no harm when nothing is being drawn: the message and the widgets change only while drawing_
// is set.
void ScalesWindow::CancelPreview() {
  if (cancelFlag_) {
    cancelFlag_->store(true);
  }
  if (drawing_) {
    // The flag alone is not enough, since the worker may have finished already with its result
    // waiting in the event queue.
    ++request_;  // whatever is under way is not shown
    drawing_ = false;
    progress_->setVisible(false);
    cancel_->setVisible(false);
    statusBar()->showMessage(tr("Preview cancelled"));
  }
}

// Index 0 of the box becomes page -1, the whole sheet. A page that came without its picture is
// drawn here, on the interface thread, before it is shown.
void ScalesWindow::PageChosen(int index) {
  const int page = index - 1;
  if (shown_ != nullptr && page >= 0 && page < static_cast<int>(shown_->Pages.size()) &&
      shown_->Pages[static_cast<std::size_t>(page)].Picture.isNull()) {
    // Too many pages to keep them all: this one is drawn now, and the one drawn before let go.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // shown_ points to const pages that the preview was given too, so a changed copy replaces
    // them. Copying is cheap, as QImage shares its pixels until they are written.
    auto kept = std::make_shared<TPreviewPages>(*shown_);
    for (TPreviewPage& other : kept->Pages) {
      other.Picture = QImage();
    }
    // On failure the picture stays null and the reason goes to the status bar; the page is tried
    // again the next time it is chosen. The cursor is restored on either path.
    try {
      kept->Pages[static_cast<std::size_t>(page)].Picture = DrawPreviewPage(*kept, page);
    } catch (const EPrinterError& error) {
      statusBar()->showMessage(tr("Not drawn: %1").arg(QString::fromUtf8(error.what())));
    }
    QApplication::restoreOverrideCursor();
    shown_ = kept;
    preview_->SetPages(shown_);
  }
  preview_->ShowPage(page);
  UpdateDescription();
}

void ScalesWindow::ZoomChosen(int index) {
  const auto zoom = static_cast<TPreviewZoom>(index);
  // Only "Fit" lets the scroll area size the preview to the space there is; at the other zooms the
  // preview keeps its own size and is scrolled.
  scroll_->setWidgetResizable(zoom == TPreviewZoom::Fit);
  preview_->SetZoom(zoom);
  UpdateDescription();
}

void ScalesWindow::UpdateDescription() {
  // The zoom can be changed before the first drawing is done, when there are no pages to describe.
  if (shown_ == nullptr || !check_.Ok()) {
    return;
  }
  const int page = preview_->ShownPage();
  QString text = SheetWords(check_.Options) + QStringLiteral(": ") +
                 Counted(static_cast<int>(shown_->Pages.size()), tr("page"), tr("pages")) +
                 QStringLiteral(" at %1 dpi").arg(shown_->DotsPerInch);
  text += page < 0 ? tr(", the whole sheet shown")
                   : tr(", page %1 shown").arg(shown_->Pages[static_cast<std::size_t>(page)].Name);
  preview_->setAccessibleDescription(text);
  preview_->setToolTip(text);
}

bool ScalesWindow::SaveTo(const QString& path) {
  // check_ was made without a file, so the design is checked again together with the path.
  const TDesignCheck check = CheckDesign(settings_->Design(), path.toStdString());
  if (!check.Ok()) {
    statusBar()->showMessage(tr("Not saved: %1").arg(QString::fromStdString(check.Reason)));
    return false;
  }
  std::ostringstream err;
  // Shared with the other sheet drawings, so a save waits here until the one in progress is
  // finished. It is held until the function returns.
  const std::lock_guard<std::mutex> drawing(SheetDrawingMutex());
  if (ExportChecked(check.Options, err) != kExportDone) {
    statusBar()->showMessage(tr("Not saved: %1").arg(QString::fromStdString(err.str()).trimmed()));
    return false;
  }
  statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
  return true;
}

// Builds the exporter's argument list from the design, swaps the pages' file for the whole drawing
// and parses it again, so the options pass through the same parser as command words. An empty
// strokeFont keeps the numbers as text.
bool ScalesWindow::SaveWholeTo(const QString& path, const QString& strokeFont) {
  TScaleDesign design = settings_->Design();
  // The file name only fills the place DesignArguments needs. It is taken out again with the word
  // before it, at positions 1 and 2, so this depends on the order in which that function writes
  // its words.
  std::vector<std::string> words = DesignArguments(design, "unused.png");
  // Only the whole drawing: the pages' file is left out.
  words.erase(words.begin() + 1, words.begin() + 3);
  words.insert(words.end(), {"--whole", path.toStdString()});
  if (!strokeFont.isEmpty()) {
    words.insert(words.end(), {"--stroke-font", strokeFont.toStdString()});
  }
  // Each option goes together with the value after it. Testing k + 1 against the size makes sure
  // that value exists, and the loop stops after erasing because the later positions have shifted.
  for (const char* fileOnly : {"--device-dpi", "--margin", "--paper"}) {
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
      if (words[k] == fileOnly) {
        words.erase(words.begin() + static_cast<long>(k), words.begin() + static_cast<long>(k) + 2);
        break;
      }
    }
  }
  const TParseResult parsed = ParseExportOptions(words);
  std::ostringstream err;
  const std::lock_guard<std::mutex> drawing(SheetDrawingMutex());
  // A parse error ends the test before anything is exported, and the message below then comes from
  // the parser instead of err.
  if (!parsed.Error.empty() || ExportChecked(parsed.Options, err) != kExportDone) {
    const QString why = QString::fromStdString(parsed.Error.empty() ? err.str() : parsed.Error);
    statusBar()->showMessage(tr("Not saved: %1").arg(why.trimmed()));
    return false;
  }
  statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
  return true;
}

void ScalesWindow::SaveClicked() {
  QString filter;
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Save pages"), QString(),
      tr("PDF document (*.pdf);;PNG pages (*.png);;SVG pages (*.svg)"), &filter);
  if (path.isEmpty()) {
    return;
  }
  SaveTo(path);
}

void ScalesWindow::SaveWholeClicked() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save whole drawing"), QString(),
                                                    tr("SVG drawing in millimetres (*.svg)"));
  if (path.isEmpty()) {
    return;
  }
  // The numbers as text, or as single strokes of a Hershey font for an engraver.
  const QString asText = tr("Text (no stroke font)");
  // The plain text entry comes first and is preselected, so it is the one choice left when the
  // font folder is missing or empty.
  QStringList fonts{asText};
  for (const QFileInfo& font :
       QDir(QString::fromLatin1(kHersheyFontFolder))
           .entryInfoList({QStringLiteral("*.jhf")}, QDir::Files, QDir::Name)) {
    fonts << font.completeBaseName();
  }
  bool chosen = false;
  const QString font = QInputDialog::getItem(this, tr("Save whole drawing"), tr("&Numbers as:"),
                                             fonts, 0, false, &chosen);
  // The flag, not the returned text, tells whether the dialog was confirmed.
  if (!chosen) {
    return;
  }
  SaveWholeTo(path, font == asText ? QString() : font);
}

// Only exactly one takes the singular: "1 page", but "0 pages" and "2 pages".
QString ScalesWindow::Counted(int count, const QString& one, const QString& many) {
  return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}
