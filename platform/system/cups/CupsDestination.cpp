#include "CupsDestination.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "CupsDescription.h"
#include "CupsTestingHooks.h"
#include "PrinterError.h"
#include "QuotedFileName.h"

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr int kTimeoutMilliseconds = 30000;

testing_hooks::TDestinationAsker& Asker() {
  static testing_hooks::TDestinationAsker asker;
  return asker;
}

int Coarser(int x, int y) {
  return std::min(x, y);
}

// The queue and the instance of "Office/duplex".
std::pair<std::string, std::string> Split(const std::string& queue) {
  const std::size_t slash = queue.find('/');
  if (slash == std::string::npos) {
    return {queue, {}};
  }
  return {queue.substr(0, slash), queue.substr(slash + 1)};
}

// Saved options of the instance (lpoptions) come with the destination.
std::optional<int> SavedResolution(cups_dest_t* dest) {
  for (const char* name : {"Resolution", "printer-resolution"}) {
    if (const char* value = cupsGetOption(name, dest->num_options, dest->options)) {
      if (std::optional<int> dpi = ResolutionDotsPerInch(value)) {
        return dpi;
      }
    }
  }
  return std::nullopt;
}

std::optional<int> ReportedResolution(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  if (std::optional<int> saved = SavedResolution(dest)) {
    return saved;
  }
  if (info == nullptr) {
    return std::nullopt;
  }
  ipp_attribute_t* fallback = cupsFindDestDefault(http, dest, info, "printer-resolution");
  if (fallback == nullptr || ippGetValueTag(fallback) != IPP_TAG_RESOLUTION) {
    return std::nullopt;
  }
  int y = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int x = ippGetResolution(fallback, 0, &y, &units);
  if (x <= 0 || y <= 0) {
    return std::nullopt;
  }
  const int dpi = Coarser(x, y);
  return units == IPP_RES_PER_INCH ? dpi : static_cast<int>(std::lround(dpi * kCentimetresPerInch));
}

std::optional<TPrintableMargins> Margins(http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                                         const TDestinationPaper& paper) {
  if (info == nullptr) {
    return std::nullopt;
  }
  cups_size_t size{};
  bool found = false;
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
  return TPrintableMargins{size.left, size.top, size.right, size.bottom};
}

}  // namespace

std::optional<int> ResolutionDotsPerInch(const std::string& value) {
  int x = 0;
  int y = 0;
  char units[8] = {};
  int read = 0;
  const int length = static_cast<int>(value.size());
  const bool pair =
      std::sscanf(value.c_str(), "%dx%d%7[a-z]%n", &x, &y, units, &read) == 3 && read == length;
  if (!pair) {
    read = 0;
    if (std::sscanf(value.c_str(), "%d%7[a-z]%n", &x, units, &read) != 2 || read != length) {
      return std::nullopt;
    }
    y = x;
  }
  if (x <= 0 || y <= 0) {
    return std::nullopt;
  }
  if (std::strcmp(units, "dpi") == 0) {
    return Coarser(x, y);
  }
  if (std::strcmp(units, "dpcm") == 0) {
    return static_cast<int>(std::lround(Coarser(x, y) * kCentimetresPerInch));
  }
  return std::nullopt;
}

TDestinationPage DestinationPage(const std::string& queue, const std::string& chosenResolution,
                                 const TDestinationPaper& paper) {
  if (Asker()) {
    return Asker()(queue, chosenResolution, paper);
  }
  const auto refused = [&](const std::string& reason) {
    return EPrinterError("Cannot print on the printer " + QuotedFileName(queue) + ": " + reason +
                         ".");
  };
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kTimeoutMilliseconds, nullptr);
  if (http == nullptr) {
    throw refused("the printing system (CUPS) is not running or cannot be reached");
  }
  const auto [name, instance] = Split(queue);
  cups_dest_t* dest =
      cupsGetNamedDest(http, name.c_str(), instance.empty() ? nullptr : instance.c_str());
  if (dest == nullptr) {
    const ipp_status_t status = cupsLastError();
    httpClose(http);
    throw refused(status == IPP_STATUS_ERROR_NOT_FOUND || status == IPP_STATUS_OK
                      ? "the printing system has no such printer"
                      : CupsFailureReason());
  }
  cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
  const std::optional<TPrinterDescription> described =
      ReadPrinterDescription(http, dest, chosenResolution, paper.Name, paper.Width, paper.Length);
  TDestinationPage page;
  // The description's resolution choice names the printer's true dots; CUPS reports a choice
  // in dots per centimetre as if it were dots per inch.
  const int describedDots = described ? described->DotsPerInch.value_or(0) : 0;
  if (!chosenResolution.empty() && describedDots > 0) {
    page.DotsPerInch = describedDots;
  } else if (std::optional<int> chosen = ResolutionDotsPerInch(chosenResolution)) {
    page.DotsPerInch = *chosen;
  } else if (describedDots > 0) {
    page.DotsPerInch = describedDots;
  } else if (std::optional<int> reported = ReportedResolution(http, dest, info)) {
    page.DotsPerInch = *reported;
  }
  if (std::optional<TPrintableMargins> margins = Margins(http, dest, info, paper)) {
    page.Margins = *margins;
  }
  if (described && described->Paper) {
    page.Exact = described->Paper;
  }
  if (described) {
    page.Monochrome = described->Monochrome;
    page.BlackChoice = described->BlackChoice;
  }
  cupsFreeDestInfo(info);
  cupsFreeDests(1, dest);
  httpClose(http);
  return page;
}

void testing_hooks::SetDestinationAsker(TDestinationAsker asker) {
  Asker() = std::move(asker);
}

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
  // CUPS's own words say why; they end in a full stop of their own.
  std::string text = cupsLastErrorString() != nullptr ? cupsLastErrorString() : "";
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
    text.pop_back();
  }
  return text.empty() ? "the printing system refused the job"
                      : "the printing system refused the job (" + text + ")";
}
