#include "CupsTarget.h"

#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "CupsDescription.h"
#include "CupsDestination.h"
#include "CupsHandOver.h"
#include "DotPagesRaster.h"
#include "DotPagesSurface.h"
#include "SignalCleanup.h"

namespace {

// The folder of a job's temporary PDF: TMPDIR as it is set, else /tmp. Not QDir::tempPath(),
// which turns a TMPDIR that does not exist into the root folder.
QString TemporaryFolder() {
  const QString set = qEnvironmentVariable("TMPDIR");
  return set.isEmpty() ? QStringLiteral("/tmp") : set;
}

class CupsSink : public TPdfSink {
 public:
  CupsSink(TCupsRequest request, TCupsQueues& cups)
      : request_(std::move(request)),
        cups_(cups),
        file_(TemporaryFolder() + "/korvane-XXXXXX.pdf") {
    // The handlers that remove it are there before the file is, and a signal waits until it
    // is registered with them.
    const TSignalsHeld held;
    if (!file_.open()) {
      throw EPrinterError("Cannot make a temporary file for the printer \"" + request_.Queue +
                          "\": " + file_.errorString().toStdString() + ".");
    }
    request_.File = file_.fileName().toStdString();
    removedOnSignal_ = std::make_unique<TRemovedOnSignal>(request_.File);
  }

  ~CupsSink() override { file_.remove(); }

  QIODevice& Device() override { return file_; }

  void Deliver() override {
    const bool written = file_.flush() && file_.error() == QFileDevice::NoError;
    const std::string reason = file_.errorString().toStdString();
    file_.close();
    if (!written) {
      throw EPrinterError("Cannot write the temporary file of the print job \"" + request_.Title +
                          "\" for the printer \"" + request_.Queue + "\": " + reason + ".");
    }
    cups_.Send(request_);
    file_.remove();
  }

  void Discard() noexcept override { file_.remove(); }

  std::string Where() const override { return "the printer \"" + request_.Queue + "\""; }

 private:
  TCupsRequest request_;
  TCupsQueues& cups_;
  QTemporaryFile file_;
  std::unique_ptr<TRemovedOnSignal> removedOnSignal_;  // a killed program leaves no PDF behind
};

constexpr double kPointsPerInch = 72.0;
constexpr double kPointsPerHundredth = 72.0 / 2540.0;

// The paper and its printable area in points: the description's exact numbers, else the
// printing system's margins (hundredths of a millimetre) on the paper's own size.
TExactPaper ExactPaper(const TDestinationPaper& paper, const TDestinationPage& page) {
  if (page.Exact) {
    return *page.Exact;
  }
  return {paper.WidthPoints,
          paper.LengthPoints,
          page.Margins.Left * kPointsPerHundredth,
          page.Margins.Top * kPointsPerHundredth,
          page.Margins.Right * kPointsPerHundredth,
          page.Margins.Bottom * kPointsPerHundredth};
}

}  // namespace

TDotPageGeometry WholeDotGeometry(const TExactPaper& paper, int dotsPerInch) {
  const double dot = dotsPerInch / kPointsPerInch;
  // Within a hundred-thousandth of a dot counts as on it: a margin in points is rarely exact in
  // binary, and the printing system's hundredths of a millimetre are rounded as well.
  constexpr double kOnTheDot = 1e-5;
  // The nearest whole dot, unless that lies outside the printable area: then the next one in.
  const auto first = [&](double margin) {
    const double exact = margin * dot;
    double whole = std::nearbyint(exact);
    if (whole < exact - kOnTheDot) {
      whole += 1;
    }
    return static_cast<int>(whole);
  };
  const auto end = [&](double size, double margin) {
    return static_cast<int>(std::floor((size - margin) * dot + kOnTheDot));
  };
  // A page's grid starts at the paper's corner, a raster of CUPS's at the exact printable corner:
  // the picture's edges go where both find each picture dot on a dot of its own. t is how far
  // the whole dot lies past the raster's nearest dot; the near edge goes halfway into the span
  // both allow, the far edge likewise.
  const auto inset = [&](double margin, int whole) {
    const double past = whole - margin * dot;
    const double t = past - std::nearbyint(past);
    const double near = (0.5 - t) / 2;
    return std::pair<double, double>{near, near + (t + 0.5) / 2};
  };
  TDotPageGeometry geometry;
  geometry.PaperWidth = paper.Width;
  geometry.PaperLength = paper.Length;
  geometry.DotsPerInch = dotsPerInch;
  geometry.Left = first(paper.Left);
  geometry.Top = first(paper.Top);
  geometry.Width = std::max(1, end(paper.Width, paper.Right) - geometry.Left);
  geometry.Height = std::max(1, end(paper.Length, paper.Bottom) - geometry.Top);
  std::tie(geometry.InsetX, geometry.ShrinkX) = inset(paper.Left, geometry.Left);
  std::tie(geometry.InsetY, geometry.ShrinkY) = inset(paper.Top, geometry.Top);
  return geometry;
}

// The printing system's answer for the queue, the dots chosen and the paper, and the page of
// whole dots worked out from it.
struct TCupsTarget::TQueueAnswer {
  std::string Queue;
  TChosenDots Chosen;
  TDestinationPaper Asked;  // as the settings asked for it
  TDestinationPaper Paper;  // the paper printed on: the queue's default, where none was asked
  TDestinationPage Page;
  TDotPageGeometry Geometry;

  bool Answers(const std::string& queue, const TChosenDots& chosen,
               const TDestinationPaper& paper) const {
    return Queue == queue && Chosen.Resolution == chosen.Resolution &&
           Chosen.Quality == chosen.Quality && Asked.Name == paper.Name &&
           Asked.Width == paper.Width && Asked.Length == paper.Length;
  }
};

TCupsTarget::TCupsTarget(TCupsJobSettingsSource& settings, std::string queue, TCupsQueues& cups)
    : settings_(settings), queue_(std::move(queue)), cups_(cups) {}

const TCupsTarget::TQueueAnswer& TCupsTarget::Answer(const TCupsJobSettings& settings) {
  const std::string queue = queue_.empty() ? settings.Queue : queue_;
  TChosenDots chosen = DialogChosenDots(settings.DialogOptions);
  // Asked once a command: the dialog may have changed the printer, its paper or its resolution
  // since the last command, never within one.
  if (answer_ == nullptr || !answer_->Answers(queue, chosen, settings.Paper)) {
    auto answer = std::make_shared<TQueueAnswer>();
    answer->Page = cups_.Page(queue, chosen, settings.Paper);
    answer->Paper = settings.Paper.Name.empty() ? answer->Page.DefaultPaper : settings.Paper;
    answer->Geometry =
        WholeDotGeometry(ExactPaper(answer->Paper, answer->Page), answer->Page.DotsPerInch);
    answer->Queue = queue;
    answer->Chosen = std::move(chosen);
    answer->Asked = settings.Paper;
    answer_ = std::move(answer);
  }
  return *answer_;
}

TDotPageGeometry TCupsTarget::ChosenGeometry() {
  return Answer(settings_.JobSettings()).Geometry;
}

std::vector<std::string> TCupsTarget::ChosenSides() {
  return Answer(settings_.JobSettings()).Page.Sides;
}

std::unique_ptr<TSurface> TCupsTarget::StartJob(const std::string& title) {
  const TCupsJobSettings settings = settings_.JobSettings();
  TCupsRequest request;
  request.Queue = queue_.empty() ? settings.Queue : queue_;
  if (request.Queue.empty()) {
    throw EPrinterError(
        "No printer is chosen: choose a printer or a PDF file in the print dialog.");
  }
  request.Title = title;
  const QStringList& dialogOptions = settings.DialogOptions;
  const TQueueAnswer& answer = Answer(settings);
  const TDestinationPage& page = answer.Page;
  request.Options = CupsJobOptions(dialogOptions, answer.Paper.Name,
                                   settings.Sides.empty() ? page.DefaultSides : settings.Sides);
  // The sheets are black ink: colour only when the user asks for it.
  const bool colour = settings.Colour;
  if (DialogCupsOption(dialogOptions, "print-color-mode").empty()) {
    request.Options.push_back({"print-color-mode", colour ? "color" : "monochrome"});
  }
  if (!colour && page.Monochrome && !page.BlackChoice.empty() &&
      DialogCupsOption(dialogOptions, "ColorModel").empty()) {
    request.Options.push_back({"ColorModel", page.BlackChoice});
  }
  TDotPageGeometry geometry = answer.Geometry;
  if (!page.Raster.empty() && !colour) {
    // The printer's own raster, handed over as it prints it.
    geometry.Raster = page.Raster;
    geometry.Media = answer.Paper.Name;
    geometry.AppleRaster = page.AppleRaster;
    request.Format = page.AppleRaster ? "image/urf" : "image/pwg-raster";
  } else if (page.Driver && !colour) {
    // The driver's own CUPS raster, with the header its description asks for this job.
    std::optional<cups_page_header2_t> header = RasterDriverHeader(*page.Driver, request.Options);
    if (header && TDotPagesRaster::BlackInkHeader(*header, geometry.DotsPerInch)) {
      geometry.DriverHeader = std::make_shared<const cups_page_header2_t>(*header);
      geometry.DriverPwg = RasterDriverWantsPwg(*page.Driver);
      request.Format = "application/vnd.cups-raster";
    }
  }
  auto sink = std::make_unique<CupsSink>(std::move(request), cups_);
  return std::make_unique<TDotPagesSurface>(title, geometry, std::move(sink));
}

void TCupsTarget::BeginCommand() {
  answer_.reset();
}
