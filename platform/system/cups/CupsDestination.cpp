/*
 * Answers what one CUPS destination can do, mostly for a page about to be rendered. A request
 * connects to the scheduler, finds the queue or its instance, and fills a page record with dots,
 * paper, margins, sides and raster settings. The printer description is read first, and the
 * helpers that ask for reported attributes fill in where it gives no answer. The connection, the
 * destination and its info are plain libcups handles, held until the last query and then released
 * together. Failures become exceptions whose reasons carry no full stop, because the code that
 * builds the message adds it.
 */
#include "CupsDestination.h"

#include <cups/cups.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <system_error>
#include <utility>

#include "CupsDescription.h"
#include "PrinterError.h"
#include "QuotedFileName.h"

namespace {

constexpr int kTimeoutMilliseconds = 30000;

// The queue and the instance of "Office/duplex".
std::pair<std::string, std::string> Split(const std::string& queue) {
  // Only the first slash divides: "Office/duplex" gives "Office" and "duplex", and a name without
  // a slash gives an empty instance, which Connect turns into a null one.
  const std::size_t slash = queue.find('/');
  if (slash == std::string::npos) {
    return {queue, {}};
  }
  return {queue.substr(0, slash), queue.substr(slash + 1)};
}

// Saved options of the instance (lpoptions) come with the destination.
std::optional<int> SavedResolution(cups_dest_t* dest) {
  // The order is the precedence. A value that cannot be read as a resolution does not end the
  // search, so a bad Resolution still lets printer-resolution answer.
  for (const char* name : {"Resolution", "printer-resolution"}) {
    if (const char* value = cupsGetOption(name, dest->num_options, dest->options)) {
      if (std::optional<int> dpi = ResolutionDotsPerInch(value)) {
        return dpi;
      }
    }
  }
  return std::nullopt;
}

// A resolution attribute's value, in range; nothing for anything else.
std::optional<int> IppDotsPerInch(ipp_attribute_t* attribute, int element) {
  // The null check lets callers pass the result of a cupsFind call straight in, and the tag check
  // keeps a value of another type from being read as a resolution.
  if (attribute == nullptr || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION) {
    return std::nullopt;
  }
  int y = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int x = ippGetResolution(attribute, element, &y, &units);
  return PrinterDotsPerInch(x, y, units == IPP_RES_PER_CM);
}

// The finest of the resolutions an attribute lists.
std::optional<int> FinestIppDotsPerInch(ipp_attribute_t* attribute) {
  std::optional<int> finest;
  for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
    if (const std::optional<int> dpi = IppDotsPerInch(attribute, i)) {
      // Elements that give no usable resolution are skipped; the result stays empty only if none
      // is usable, or if the attribute is null.
      finest = std::max(finest.value_or(0), *dpi);
    }
  }
  return finest;
}

// The resolutions of one of urf-supported's keywords ("RS300-600"), in range; none for another.
std::set<int> UrfResolutions(const char* value) {
  std::set<int> resolutions;
  if (std::strncmp(value, "RS", 2) != 0) {
    return resolutions;
  }
  const char* at = value + 2;
  const char* const end = value + std::strlen(value);
  // For "RS300-600" the first pass reads 300 and stops at the dash, which is stepped over; the
  // second reads 600 and reaches the end. Text that is no number, or a number too large for the
  // type, ends the loop and keeps what was read before it.
  while (at < end) {
    long long dpi = 0;
    const std::from_chars_result read = std::from_chars(at, end, dpi);
    if (read.ec != std::errc()) {
      break;
    }
    if (const std::optional<int> inRange = PrinterDotsPerInch(dpi, dpi, false)) {
      resolutions.insert(*inRange);
    }
    at = read.ptr;
    if (at < end && *at == '-') {
      ++at;
    }
  }
  return resolutions;
}

// The finest of urf-supported's resolutions.
std::optional<int> FinestUrfDotsPerInch(ipp_attribute_t* attribute) {
  std::optional<int> finest;
  for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
    const char* value = ippGetString(attribute, i, nullptr);
    const std::set<int> resolutions = value != nullptr ? UrfResolutions(value) : std::set<int>{};
    if (!resolutions.empty()) {
      // The set is sorted upwards, so its last element is the finest; the check for an empty set
      // must come first, as there would be no last element to read.
      finest = std::max(finest.value_or(0), *resolutions.rbegin());
    }
  }
  return finest;
}

// Whether the queue takes Apple raster (URF) of eight-bit grey (W8) at dotsPerInch, as its
// urf-supported says ("W8,RS300-600").
bool TakesAppleGrey(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int dotsPerInch) {
  ipp_attribute_t* urf = info != nullptr ? cupsFindDestSupported(http, dest, info, "urf") : nullptr;
  bool grey = false;
  bool dots = false;
  // The grey type and the resolutions arrive as separate values, so the two findings are gathered
  // over the whole list. With "W8" and "RS300-600", 600 dots succeed and 1200 do not; 450 fails
  // too, because the keyword lists resolutions and does not span a range.
  for (int i = 0; urf != nullptr && i < ippGetCount(urf); ++i) {
    const char* value = ippGetString(urf, i, nullptr);
    if (value == nullptr) {
      continue;
    }
    grey = grey || std::strcmp(value, "W8") == 0;
    dots = dots || UrfResolutions(value).contains(dotsPerInch);
  }
  return grey && dots;
}

// What the printing system and the printer report, for a queue whose description is silent:
// the instance's saved resolution, then the printer's own attributes.
std::optional<int> ReportedResolution(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  if (std::optional<int> saved = SavedResolution(dest)) {
    return saved;
  }
  if (info == nullptr) {
    return std::nullopt;
  }
  if (std::optional<int> fallback =
          IppDotsPerInch(cupsFindDestDefault(http, dest, info, "printer-resolution"), 0)) {
    return fallback;
  }
  if (std::optional<int> raster = FinestIppDotsPerInch(
          cupsFindDestSupported(http, dest, info, "pwg-raster-document-resolution"))) {
    return raster;
  }
  if (std::optional<int> urf =
          FinestUrfDotsPerInch(cupsFindDestSupported(http, dest, info, "urf"))) {
    return urf;
  }
  // Last resort: if this is empty too, AskPrintingSystem falls back to kUnreportedDotsPerInch.
  return FinestIppDotsPerInch(cupsFindDestSupported(http, dest, info, "printer-resolution"));
}

// Looks the paper up by name and, failing that, by its size. Returns nothing when neither is found
// or the margins make no sense, and the caller then leaves the page's margins as they were.
std::optional<TPrintableMargins> Margins(http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                                         const TDestinationPaper& paper) {
  if (info == nullptr) {
    return std::nullopt;
  }
  cups_size_t size{};
  bool found = false;
  // Papers carry the names that descriptions use, while libcups looks media up by PWG name, so the
  // name is translated first.
  if (const pwg_media_t* media = pwgMediaForPPD(paper.Name.c_str())) {
    found =
        cupsGetDestMediaByName(http, dest, info, media->pwg, CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
  }
  if (!found) {
    found = cupsGetDestMediaBySize(http, dest, info, paper.Width, paper.Length,
                                   CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
  }
  if (!found) {
    return std::nullopt;
  }
  // Hundredths of a millimetre within the paper, or the report is no printable area.
  const auto within = [](int margin, int extent) { return margin >= 0 && margin < extent; };
  // The right and bottom margins are measured against what the left and top ones leave, so some
  // printable area must remain. On a sheet 21000 wide with a left margin of 300, the right one
  // must be below 20700. A size of zero fails as well.
  if (!within(size.left, size.width) || !within(size.right, size.width - size.left) ||
      !within(size.top, size.length) || !within(size.bottom, size.length - size.top)) {
    return std::nullopt;
  }
  return TPrintableMargins{size.left, size.top, size.right, size.bottom};
}

// The queue's own default paper where it has no description that marks one: the printing
// system's default for it, else A4.
TDestinationPaper ReportedPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  ipp_attribute_t* media =
      info != nullptr ? cupsFindDestDefault(http, dest, info, "media") : nullptr;
  const char* name = media != nullptr ? ippGetString(media, 0, nullptr) : nullptr;
  const pwg_media_t* known = name != nullptr ? pwgMediaForPWG(name) : nullptr;
  if (known == nullptr || known->width <= 0 || known->length <= 0) {
    return DialogPaper(TPaper::A4);
  }
  // A default that measures exactly as A4 or Letter is returned as the dialog's own paper, with
  // its name and whole points, rather than with fractional points computed from the metric size.
  for (const TPaper paper : {TPaper::A4, TPaper::Letter}) {
    const TPaperSize size = PaperSize(paper);
    if (known->width == size.Width * 10 && known->length == size.Height * 10) {
      return DialogPaper(paper);
    }
  }
  // An inch is 72 points or 2540 hundredths of a millimetre, so a width of 14800 becomes about
  // 419.5 points.
  constexpr double kPointsPerHundredth = 72.0 / 2540.0;
  return {known->ppd != nullptr ? known->ppd : known->pwg, known->width, known->length,
          known->width * kPointsPerHundredth, known->length * kPointsPerHundredth};
}

// The sides the printing system reports of a queue that has no description.
void ReportedSides(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, TDestinationPage& page) {
  if (info == nullptr) {
    return;
  }
  ipp_attribute_t* supported = cupsFindDestSupported(http, dest, info, "sides");
  for (int i = 0; supported != nullptr && i < ippGetCount(supported); ++i) {
    const char* sides = ippGetString(supported, i, nullptr);
    // Sides already on the page are not added again, so a value the page starts with appears once.
    if (sides != nullptr &&
        std::find(page.Sides.begin(), page.Sides.end(), sides) == page.Sides.end()) {
      page.Sides.emplace_back(sides);
    }
  }
  ipp_attribute_t* fallback = cupsFindDestDefault(http, dest, info, "sides");
  const char* sides = fallback != nullptr ? ippGetString(fallback, 0, nullptr) : nullptr;
  // The default counts only if it is among the sides gathered above; otherwise the page keeps the
  // default it had.
  if (sides != nullptr &&
      std::find(page.Sides.begin(), page.Sides.end(), sides) != page.Sides.end()) {
    page.DefaultSides = sides;
  }
}

}  // namespace

namespace {

// Declared ahead because DestinationPage calls it before its definition further down.
TDestinationPage AskPrintingSystem(const std::string& queue, const TChosenDots& chosen,
                                   const TDestinationPaper& paper);

EPrinterError Refused(const std::string& queue, const std::string& reason) {
  return EPrinterError("Cannot print on the printer " + QuotedFileName(queue) + ": " + reason +
                       ".");
}

constexpr char kUnreachable[] = "the printing system (CUPS) is not running or cannot be reached";

// Why the printing system gave no destination: missing where it answered that it has none.
std::string NoDestinationReason(ipp_status_t status, const std::string& missing) {
  // A lookup can come back empty without any failed request, so a status of OK also means that
  // there is no such destination.
  return status == IPP_STATUS_ERROR_NOT_FOUND || status == IPP_STATUS_OK ? missing
                                                                         : CupsFailureReason();
}

// A connection to the printing system and the queue there, each released by the caller.
std::pair<http_t*, cups_dest_t*> Connect(const std::string& queue) {
  http_t* http = ConnectToPrintingSystem();
  if (http == nullptr) {
    throw Refused(queue, kUnreachable);
  }
  const auto [name, instance] = Split(queue);
  cups_dest_t* dest =
      cupsGetNamedDest(http, name.c_str(), instance.empty() ? nullptr : instance.c_str());
  if (dest == nullptr) {
    const ipp_status_t status = cupsLastError();
    // The caller never receives the connection when this throws, so it has to be closed here.
    httpClose(http);
    throw Refused(queue, NoDestinationReason(status, "the printing system has no such printer"));
  }
  return {http, dest};
}

}  // namespace

TDestinationPage DestinationPage(const std::string& queue, const TChosenDots& chosen,
                                 const TDestinationPaper& paper) {
  return AskPrintingSystem(queue, chosen, paper);
}

TDestinationPaper DialogPaper(TPaper paper) {
  const TPaperSize size = PaperSize(paper);
  // PaperSize gives tenths of a millimetre, hence the factor of ten: A4's 2100 by 2970 becomes
  // 21000 by 29700.
  return {size.Name, size.Width * 10, size.Height * 10, static_cast<double>(size.WidthPoints),
          static_cast<double>(size.HeightPoints)};
}

http_t* ConnectToPrintingSystem() {
  // The address family is left open, so IPv4 and IPv6 both serve; the connection blocks, and the
  // attempt to connect gives up after 30 seconds.
  return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                      kTimeoutMilliseconds, nullptr);
}

std::string DefaultDestination() {
  constexpr char kDefault[] = "Cannot print on the default printer: ";
  http_t* http = ConnectToPrintingSystem();
  if (http == nullptr) {
    throw EPrinterError(kDefault + std::string(kUnreachable) + ".");
  }
  // A null name asks libcups for the default destination.
  cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
  const ipp_status_t status = cupsLastError();
  httpClose(http);
  if (dest == nullptr) {
    throw EPrinterError(kDefault + NoDestinationReason(status, "the printing system has none") +
                        ".");
  }
  // Copied before cupsFreeDests releases the strings it comes from.
  std::string name = dest->name;
  if (dest->instance != nullptr) {
    name += "/" + std::string(dest->instance);
  }
  cupsFreeDests(1, dest);
  return name;
}

void CheckDestination(const std::string& queue) {
  // Finding the queue is the whole check: Connect throws if it cannot, and otherwise both handles
  // are simply given back.
  const auto [http, dest] = Connect(queue);
  cupsFreeDests(1, dest);
  httpClose(http);
}

namespace {

TDestinationPage AskPrintingSystem(const std::string& queue, const TChosenDots& chosen,
                                   const TDestinationPaper& paper) {
  const auto [http, dest] = Connect(queue);
  cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
  // The queue's own quality goes into a copy, so the later test of what the job itself chose still
  // sees the original.
  TChosenDots asked = chosen;
  if (asked.Resolution.empty() && asked.Quality.empty() && info != nullptr) {
    // A job that asks no quality is rendered at the queue's own, which a user may have set
    // apart from its description's default.
    ipp_attribute_t* quality = cupsFindDestDefault(http, dest, info, "print-quality");
    if (quality != nullptr && ippGetValueTag(quality) == IPP_TAG_ENUM) {
      asked.QueueQuality =
          PrintQualityChoice("print-quality", std::to_string(ippGetInteger(quality, 0)));
    }
  }
  const std::optional<TPrinterDescription> described =
      ReadPrinterDescription(http, dest, asked, paper.Name, paper.Width, paper.Length);
  TDestinationPage page;
  TDestinationPaper used = paper;
  // An empty name asks for the queue's default: the marked paper if there is one, else the
  // reported one. DefaultPaper is filled only in this case, while the margins below use whichever
  // paper was settled on.
  if (used.Name.empty()) {
    used = described && described->MarkedPaper ? *described->MarkedPaper
                                               : ReportedPaper(http, dest, info);
    page.DefaultPaper = used;
  }
  const auto release = [&] {
    cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
    httpClose(http);
  };
  // The description's resolution choice names the printer's true dots; CUPS reports a choice
  // in dots per centimetre as if it were dots per inch. Without such choices, the resolution
  // chosen is read as written.
  std::optional<int> dots;
  std::string unknown = described ? described->Unknown : "";
  if (unknown.empty() && !chosen.Resolution.empty() &&
      !(described && described->ResolutionChoices)) {
    dots = ResolutionDotsPerInch(chosen.Resolution);
    if (!dots) {
      unknown = "resolution \"" + chosen.Resolution + "\"";
    }
  }
  // The refusal comes before any fallback, so a choice the queue lacks is reported and not quietly
  // replaced by another resolution.
  if (!unknown.empty()) {
    release();
    throw Refused(queue, "it has no " + unknown);
  }
  if (!dots && described) {
    dots = described->DotsPerInch;
  }
  if (!dots) {
    dots = ReportedResolution(http, dest, info);
  }
  // Must be settled before the Apple raster test below, which asks whether the printer takes grey
  // at exactly these dots.
  page.DotsPerInch = dots.value_or(kUnreportedDotsPerInch);
  if (std::optional<TPrintableMargins> margins = Margins(http, dest, info, used)) {
    page.Margins = *margins;
  }
  if (described && described->Paper) {
    page.Exact = described->Paper;
  }
  if (described) {
    page.Monochrome = described->Monochrome;
    page.BlackChoice = described->BlackChoice;
    page.Raster = described->Raster;
    // Both must agree: the description passes Apple raster on, and the printer lists grey at this
    // resolution. Otherwise the raster type taken from the description stands.
    if (described->AppleRaster && TakesAppleGrey(http, dest, info, page.DotsPerInch)) {
      // Eight-bit grey in the printer's own Apple raster.
      page.Raster = "sgray_8";
      page.AppleRaster = true;
    }
    page.Driver = described->Driver;
    page.DefaultSides = described->DefaultSides;
    page.Sides = described->Sides;
  } else {
    ReportedSides(http, dest, info, page);
  }
  release();
  return page;
}

}  // namespace

std::string CupsFailureReason() {
  switch (cupsLastError()) {
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
      return "the printing system (CUPS) is not running or cannot be reached";
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return "the printer is not accepting jobs";
    case IPP_STATUS_ERROR_NOT_FOUND:
      return "the printing system has no such printer";
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return "the printing system does not let this user print there";
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
      return "the printer does not take PDF documents";
    default:
      break;
  }
  // Statuses without a plain-word reason of their own are explained in CUPS's words.
  return CupsRefusalInItsWords();
}

std::string CupsRefusalInItsWords() {
  // CUPS's own words say why; they end in a full stop of their own.
  std::string text = cupsLastErrorString() != nullptr ? cupsLastErrorString() : "";
  // Callers put this text inside a sentence and end it themselves. "Bad option. " becomes "Bad
  // option", and a text of only stops and spaces becomes empty, which drops the brackets.
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
    text.pop_back();
  }
  return text.empty() ? "the printing system refused the job"
                      : "the printing system refused the job (" + text + ")";
}
