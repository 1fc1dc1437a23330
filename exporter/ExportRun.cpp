#include "ExportRun.h"

#include <cstdlib>
#include <ostream>

#include "Application.h"
#include "BuildSettings.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "DCalibrate.h"
#include "DMain.h"
#include "Dialogs.h"
#include "ExportOptions.h"
#include "OutputFile.h"
#include "PdfDocumentTarget.h"
#include "PngPagesTarget.h"
#include "Printers.h"
#include "ProgramWindows.h"
#include "RecordingSurface.h"

namespace {

constexpr char kProgram[] = "korvane-export";

template <class TWindow>
void SetResolution(TWindow& window, const TExportOptions& options) {
  window.hsbDotsPerInchHor->SetPosition(options.DotsPerInchHor);
  window.vsbDotsPerInchVer->SetPosition(options.DotsPerInchVer);
}

TRadioButton* ThicknessButton(TLineThickness lines, TRadioButton* thin, TRadioButton* thick,
                              TRadioButton* graded) {
  switch (lines) {
    case TLineThickness::Thin:
      return thin;
    case TLineThickness::Thick:
      return thick;
    case TLineThickness::Graded:
      break;
  }
  return graded;
}

// The program's four windows, made as the program makes them, with every print command of this
// run answered and collected here: the dialog confirmed, errors kept, jobs sent to one target.
class TExportWindows {
 public:
  TExportWindows() {
    CreateProgramWindows();
    Application->SetErrorSink([this](const std::string& message) { errors_.push_back(message); });
  }

  ~TExportWindows() {
    SetPrintDialogScript({});
    Printer()->Abort();
    Printer()->SetTarget(nullptr);
    Application->SetErrorSink({});
    DestroyProgramWindows();
  }

  TExportWindows(const TExportWindows&) = delete;
  TExportWindows& operator=(const TExportWindows&) = delete;

  // Sets the sheet's window as a person would, then clicks its print button with the dialog
  // answered by the copies and collation.
  void Print(const TExportOptions& options, TPrintTarget& target) {
    const int copies = options.Copies;
    const bool collate = options.Collate;
    SetPrintDialogScript([copies, collate](int& dialogCopies, bool& dialogCollate) {
      dialogCopies = copies;
      dialogCollate = collate;
      return true;
    });
    Printer()->SetTarget(&target);
    switch (options.Sheet) {
      case TSheet::Calibration:
        SetResolution(*frmCalibrate, options);
        frmCalibrate->btnTestPrint->Click();
        break;
      case TSheet::Altitude:
        PrintAltitude(options);
        break;
      case TSheet::Protractor:
        SetResolution(*frmAzimuth, options);
        ThicknessButton(options.Lines, frmAzimuth->RadioButton1, frmAzimuth->RadioButton2,
                        frmAzimuth->RadioButton3)
            ->SetChecked(true);
        frmAzimuth->btnPrint->Click();
        break;
    }
    Printer()->SetTarget(nullptr);
    SetPrintDialogScript({});
  }

  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  void PrintAltitude(const TExportOptions& options) {
    TfrmAltitude& window = *frmAltitude;
    SetResolution(window, options);
    window.hsbWidth->SetPosition(options.StripWidth);
    // The length first: it decides whether "All thick" is offered.
    window.vsbLength->SetPosition(options.StripLength);
    TRadioButton* lines = ThicknessButton(options.Lines, window.RadioButton1, window.RadioButton2,
                                          window.RadioButton3);
    if (!lines->Visible()) {
      errors_.push_back("The altitude window does not offer \"" + lines->Caption() +
                        "\" for this strip length.");
      return;
    }
    lines->SetChecked(true);
    (options.Numbers ? window.RadioButton4 : window.RadioButton5)->SetChecked(true);
    window.btnPrint->Click();
  }

  std::vector<std::string> errors_;
};

void ReportErrors(const TExportWindows& windows, std::ostream& err) {
  for (const std::string& message : windows.Errors()) {
    err << kProgram << ": " << message << '\n';
  }
}

int ExportText(TExportWindows& windows, const TExportOptions& options, std::ostream& out) {
  TRecordingTarget recording;
  windows.Print(options, recording);
  if (!windows.Errors().empty()) {
    return kExportFailed;
  }
  if (recording.Lines().empty()) {
    throw EPrinterError("Nothing was printed.");
  }
  std::string text;
  for (const std::string& line : recording.Lines()) {
    text += line;
    text += '\n';
  }
  if (options.Output == "-") {
    out << text << std::flush;
    if (!out) {
      throw EPrinterError("Could not write to standard output.");
    }
    return kExportDone;
  }
  TOutputFile file(options.Output);
  file.Write(text);
  file.Commit();
  return kExportDone;
}

int ExportPdf(TExportWindows& windows, const TExportOptions& options) {
  TPdfDocumentTarget document(options.Output, options.DeviceDpi, options.Paper);
  windows.Print(options, document);
  if (!windows.Errors().empty()) {
    return kExportFailed;
  }
  document.Close();
  return kExportDone;
}

int ExportPng(TExportWindows& windows, const TExportOptions& options) {
  TPngPagesTarget pictures(options.Output, options.DeviceDpi, options.Paper);
  windows.Print(options, pictures);
  if (!windows.Errors().empty()) {
    return kExportFailed;
  }
  if (pictures.PageCount() == 0) {
    throw EPrinterError("Nothing was printed.");
  }
  pictures.Commit();
  return kExportDone;
}

int Export(const TExportOptions& options, std::ostream& out, std::ostream& err) {
  // No display is needed, nor wanted: the windows are only ever clicked from here.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "korvane-export";
  static char* argv[] = {name, nullptr};
  TPlatformSession platform(argc, argv);
  if (!platform.Ok()) {
    return kExportFailed;
  }
  TExportWindows windows;
  int code = kExportFailed;
  try {
    switch (options.Kind) {
      case TOutputKind::Text:
        code = ExportText(windows, options, out);
        break;
      case TOutputKind::Pdf:
        code = ExportPdf(windows, options);
        break;
      case TOutputKind::Png:
        code = ExportPng(windows, options);
        break;
    }
  } catch (const EPrinterError& error) {
    err << kProgram << ": " << error.what() << '\n';
    code = kExportFailed;
  }
  ReportErrors(windows, err);
  return code;
}

}  // namespace

int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const TParseResult parsed = ParseExportOptions(arguments);
  if (!parsed.Error.empty()) {
    err << kProgram << ": " << parsed.Error << '\n';
    return kExportBadInput;
  }
  switch (parsed.Request) {
    case TRequest::Help:
      out << ExportHelpText();
      return kExportDone;
    case TRequest::Version:
      out << kProgram << ' ' << kProgramVersion << '\n';
      return kExportDone;
    case TRequest::Export:
      break;
  }
  if (parsed.Options.Output != "-") {
    const std::string problem = OutputFolderProblem(parsed.Options.Output);
    if (!problem.empty()) {
      err << kProgram << ": " << problem << '\n';
      return kExportBadInput;
    }
  }
  return Export(parsed.Options, out, err);
}
