#include "CupsDescription.h"

#include <cups/ppd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <system_error>
#include <utility>

#include "CupsResolution.h"

// The description's own reader is the only way to its exact numbers; libcups marks it as old.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// Marking a job's options changes the description: one job's header is worked out at a time.
struct TRasterDriver {
  std::unique_ptr<ppd_file_t, void (*)(ppd_file_t*)> Ppd{nullptr, ppdClose};
  std::vector<TCupsOption> Saved;  // the queue's or instance's saved options
  bool Pwg = false;                // its raster goes on as PWG raster
  std::mutex Marking;
};

namespace {

constexpr double kHundredthsPerPoint = 2540.0 / 72.0;

bool SameName(const char* a, const char* b) {
  return strcasecmp(a, b) == 0;
}

// "HWResolution [600 300]" in a choice's code: the coarser axis, in range.
std::optional<int> CodeDotsPerInch(const char* code) {
  const char* hw = code != nullptr ? std::strstr(code, "HWResolution") : nullptr;
  if (hw == nullptr) {
    return std::nullopt;
  }
  const char* at = hw + std::strlen("HWResolution");
  const char* const end = code + std::strlen(code);
  const auto spaces = [&] {
    while (at < end && std::isspace(static_cast<unsigned char>(*at))) {
      ++at;
    }
  };
  const auto number = [&](long long& value) {
    spaces();
    const std::from_chars_result read = std::from_chars(at, end, value);
    at = read.ptr;
    return read.ec == std::errc();
  };
  spaces();
  if (at == end || *at != '[') {
    return std::nullopt;
  }
  ++at;
  long long x = 0;
  long long y = 0;
  if (!number(x) || !number(y)) {
    return std::nullopt;
  }
  return PrinterDotsPerInch(x, y, false);
}

// A resolution choice sets the device's dots in its code ("<</HWResolution[300 300]>>"): those
// are the dots the printer makes, whatever the choice is called.
std::optional<int> ChoiceDotsPerInch(ppd_choice_t* choice) {
  if (choice == nullptr) {
    return std::nullopt;
  }
  if (const std::optional<int> code = CodeDotsPerInch(choice->code)) {
    return code;
  }
  return ResolutionDotsPerInch(choice->choice);
}

// A print quality sets the dots only through its code; its name is no resolution.
std::optional<int> QualityDotsPerInch(ppd_choice_t* choice) {
  return choice != nullptr ? CodeDotsPerInch(choice->code) : std::nullopt;
}

// The description's numbers as read, or nothing where they are no paper.
bool SanePaper(const ppd_size_t& size) {
  constexpr float kLongest = 14400;  // points: 200 inches, longer than any sheet a printer takes
  const float numbers[] = {size.width, size.length, size.left, size.right, size.top, size.bottom};
  for (const float number : numbers) {
    if (!std::isfinite(number) || number < 0 || number > kLongest) {
      return false;
    }
  }
  return size.width > 0 && size.length > 0 && size.left < size.right && size.right <= size.width &&
         size.bottom < size.top && size.top <= size.length;
}

// libcups keeps the description's decimals as floats: 777.6 becomes 777.59998, which would put
// a corner's whole dot one dot further in. The shortest decimal that gives the same float is
// the number the description wrote.
double Written(float value) {
  char text[32] = {};
  const std::to_chars_result written = std::to_chars(text, text + sizeof(text) - 1, value);
  *written.ptr = '\0';
  return std::strtod(text, nullptr);
}

std::optional<TExactPaper> Paper(ppd_file_t* ppd, const std::string& name, int width, int length) {
  ppd_size_t* size = name.empty() ? nullptr : ppdPageSize(ppd, name.c_str());
  for (int i = 0; size == nullptr && i < ppd->num_sizes; ++i) {
    ppd_size_t& candidate = ppd->sizes[i];
    if (std::fabs(candidate.width * kHundredthsPerPoint - width) < 100 &&
        std::fabs(candidate.length * kHundredthsPerPoint - length) < 100) {
      size = &candidate;
    }
  }
  if (size == nullptr || !SanePaper(*size)) {
    return std::nullopt;
  }
  const double paperWidth = Written(size->width);
  const double paperLength = Written(size->length);
  return TExactPaper{paperWidth,
                     paperLength,
                     Written(size->left),
                     paperLength - Written(size->top),
                     paperWidth - Written(size->right),
                     Written(size->bottom)};
}

// The paper the description marks (its default, or the instance's saved choice).
std::optional<TDestinationPaper> MarkedPaper(ppd_file_t* ppd) {
  ppd_choice_t* marked = ppdFindMarkedChoice(ppd, "PageSize");
  ppd_size_t* size = marked != nullptr ? ppdPageSize(ppd, marked->choice) : nullptr;
  if (size == nullptr || !SanePaper(*size)) {
    return std::nullopt;
  }
  const double width = Written(size->width);
  const double length = Written(size->length);
  return TDestinationPaper{size->name, static_cast<int>(std::lround(width * kHundredthsPerPoint)),
                           static_cast<int>(std::lround(length * kHundredthsPerPoint)), width,
                           length};
}

// A Duplex choice by IPP's name for it; one-sided for any other name.
std::string SidesOfDuplexChoice(const char* choice) {
  if (SameName(choice, "DuplexNoTumble")) {
    return "two-sided-long-edge";
  }
  if (SameName(choice, "DuplexTumble")) {
    return "two-sided-short-edge";
  }
  return kOneSided;
}

// The sides of the marked Duplex choice, and of every choice that the printer's installed
// options (a duplex unit it lacks) allow.
void ReadSides(ppd_file_t* ppd, TPrinterDescription& description) {
  ppd_option_t* duplex = ppdFindOption(ppd, "Duplex");
  if (duplex == nullptr) {
    return;
  }
  for (int i = 0; i < duplex->num_choices; ++i) {
    const char* choice = duplex->choices[i].choice;
    const std::string sides = SidesOfDuplexChoice(choice);
    if (ppdInstallableConflict(ppd, "Duplex", choice) == 0 &&
        std::find(description.Sides.begin(), description.Sides.end(), sides) ==
            description.Sides.end()) {
      description.Sides.push_back(sides);
    }
  }
  if (ppd_choice_t* marked = ppdFindMarkedChoice(ppd, "Duplex")) {
    description.DefaultSides = SidesOfDuplexChoice(marked->choice);
  }
}

// Whether the description passes documents of that format ("image/urf") to the printer as they
// are: a cupsFilter2 line from the format to itself.
bool PassesThrough(ppd_file_t* ppd, const std::string& format) {
  const std::string unchanged = format + " " + format + " ";
  for (ppd_attr_t* filter = ppdFindAttr(ppd, "cupsFilter2", nullptr); filter != nullptr;
       filter = ppdFindNextAttr(ppd, "cupsFilter2", nullptr)) {
    if (filter->value != nullptr &&
        std::strncmp(filter->value, unchanged.c_str(), unchanged.size()) == 0) {
      return true;
    }
  }
  return false;
}

// The description's choice for black ink, else for grey.
std::string BlackChoice(ppd_file_t* ppd) {
  ppd_option_t* model = ppdFindOption(ppd, "ColorModel");
  if (model == nullptr) {
    return {};
  }
  const char* blackest = nullptr;
  int best = 0;
  for (int i = 0; i < model->num_choices; ++i) {
    const std::optional<int> rank = BlackInkRank(model->choices[i].choice);
    if (rank && (blackest == nullptr || *rank < best)) {
      blackest = model->choices[i].choice;
      best = *rank;
    }
  }
  return blackest != nullptr ? blackest : "";
}

// Whether the queue's driver starts from CUPS raster (CUPS follows the cupsFilter2 lines where
// there are any, else the cupsFilter ones), and then whether the printer is to get PWG raster.
std::optional<bool> DriverTakesCupsRaster(ppd_file_t* ppd) {
  constexpr char kCupsRaster[] = "application/vnd.cups-raster ";
  constexpr char kPwgRaster[] = "image/pwg-raster ";
  const bool two = ppdFindAttr(ppd, "cupsFilter2", nullptr) != nullptr;
  const char* name = two ? "cupsFilter2" : "cupsFilter";
  for (ppd_attr_t* filter = ppdFindAttr(ppd, name, nullptr); filter != nullptr;
       filter = ppdFindNextAttr(ppd, name, nullptr)) {
    if (filter->value != nullptr &&
        std::strncmp(filter->value, kCupsRaster, sizeof(kCupsRaster) - 1) == 0) {
      const char* to = filter->value + sizeof(kCupsRaster) - 1;
      return two && std::strncmp(to, kPwgRaster, sizeof(kPwgRaster) - 1) == 0;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<cups_page_header2_t> RasterDriverHeader(TRasterDriver& driver,
                                                      const std::vector<TCupsOption>& options) {
  const std::lock_guard<std::mutex> marking(driver.Marking);
  ppd_file_t* ppd = driver.Ppd.get();
  cups_option_t* list = nullptr;
  int count = 0;
  // The job's own options replace the saved ones of the same name.
  const std::vector<TCupsOption>* const sets[] = {&driver.Saved, &options};
  for (const std::vector<TCupsOption>* set : sets) {
    for (const TCupsOption& option : *set) {
      count = cupsAddOption(option.Name.c_str(), option.Value.c_str(), count, &list);
    }
  }
  ppdMarkDefaults(ppd);
  cupsMarkOptions(ppd, count, list);
  cups_page_header2_t header{};
  const int status = cupsRasterInterpretPPD(&header, ppd, count, list, nullptr);
  cupsFreeOptions(count, list);
  if (status != 0) {
    return std::nullopt;
  }
  return header;
}

std::optional<TDescribedOption> ReadDescribedOption(const void* option) {
  const auto* described = static_cast<const ppd_option_t*>(option);
  if (described == nullptr) {
    return std::nullopt;
  }
  TDescribedOption read{described->keyword, {}};
  for (int i = 0; i < described->num_choices; ++i) {
    read.Choices.emplace_back(described->choices[i].choice);
  }
  return read;
}

bool RasterDriverWantsPwg(const TRasterDriver& driver) {
  return driver.Pwg;
}

std::optional<int> BlackInkRank(const char* choice) {
  static const char* const kBlackThenGrey[] = {"Black", "BlackWhite", "Mono", "Monochrome", "KGray",
                                               "Gray",  "Grayscale",  "Grey", "Greyscale"};
  for (int rank = 0; rank < static_cast<int>(std::size(kBlackThenGrey)); ++rank) {
    if (SameName(choice, kBlackThenGrey[rank])) {
      return rank;
    }
  }
  return std::nullopt;
}

std::optional<TPrinterDescription> ReadPrinterDescription(http_t* http, cups_dest_t* dest,
                                                          const TChosenDots& chosen,
                                                          const std::string& paper, int width,
                                                          int length) {
  char file[1024] = "";
  time_t modified = 0;
  if (cupsGetPPD3(http, dest->name, &modified, file, sizeof(file)) != HTTP_STATUS_OK) {
    return std::nullopt;
  }
  ppd_file_t* ppd = ppdOpenFile(file);
  unlink(file);  // a copy (or a link) that libcups made for this reading
  if (ppd == nullptr) {
    return std::nullopt;
  }
  ppdMarkDefaults(ppd);
  cupsMarkOptions(ppd, dest->num_options, dest->options);
  TPrinterDescription description;
  description.MarkedPaper = MarkedPaper(ppd);
  if (paper.empty() && description.MarkedPaper) {
    description.Paper = Paper(ppd, description.MarkedPaper->Name, description.MarkedPaper->Width,
                              description.MarkedPaper->Length);
  } else {
    description.Paper = Paper(ppd, paper, width, length);
  }
  ReadSides(ppd, description);
  ppd_option_t* resolution = ppdFindOption(ppd, "Resolution");
  ppd_option_t* quality = ppdFindOption(ppd, "cupsPrintQuality");
  description.ResolutionChoices = resolution != nullptr;
  if (!chosen.Resolution.empty() && resolution != nullptr) {
    ppd_choice_t* choice = ppdFindChoice(resolution, chosen.Resolution.c_str());
    if (choice == nullptr) {
      description.Unknown = "resolution \"" + chosen.Resolution + "\"";
    }
    description.DotsPerInch = ChoiceDotsPerInch(choice);
  } else if (!chosen.Quality.empty() && quality != nullptr) {
    ppd_choice_t* choice = ppdFindChoice(quality, chosen.Quality.c_str());
    if (choice == nullptr) {
      description.Unknown = "print quality \"" + chosen.Quality + "\"";
    }
    description.DotsPerInch = QualityDotsPerInch(choice);
  }
  // A description that CUPS made from a driverless printer's own attributes: CUPS renders its
  // jobs at the queue's print-quality-default, not at the description's default.
  const bool made = ppd->pcfilename != nullptr && SameName(ppd->pcfilename, "ippeve.ppd");
  if (!description.DotsPerInch && description.Unknown.empty() && resolution == nullptr &&
      quality != nullptr && made && !chosen.QueueQuality.empty()) {
    description.DotsPerInch =
        QualityDotsPerInch(ppdFindChoice(quality, chosen.QueueQuality.c_str()));
  }
  if (!description.DotsPerInch && description.Unknown.empty()) {
    if (resolution != nullptr) {
      description.DotsPerInch = ChoiceDotsPerInch(ppdFindMarkedChoice(ppd, "Resolution"));
    } else if (quality != nullptr) {
      description.DotsPerInch = QualityDotsPerInch(ppdFindMarkedChoice(ppd, "cupsPrintQuality"));
    }
  }
  if (!description.DotsPerInch && description.Unknown.empty()) {
    if (ppd_attr_t* fixed = ppdFindAttr(ppd, "DefaultResolution", nullptr)) {
      if (fixed->value != nullptr) {
        description.DotsPerInch = ResolutionDotsPerInch(fixed->value);
      }
    }
  }
  // A driverless printer's queue passes PWG raster straight to it: pages go as that raster, one
  // bit a dot where it takes that, else eight-bit grey.
  if (made && PassesThrough(ppd, "image/pwg-raster")) {
    ppd_option_t* models = ppdFindOption(ppd, "ColorModel");
    description.Raster =
        models != nullptr && ppdFindChoice(models, "FastGray") != nullptr ? "black_1" : "sgray_8";
  }
  // An AirPrint printer's queue passes Apple raster (URF) straight to it.
  description.AppleRaster = made && description.Raster.empty() && PassesThrough(ppd, "image/urf");
  description.Monochrome = ppd->color_device == 0;
  if (description.Monochrome) {
    description.BlackChoice = BlackChoice(ppd);
  }
  const std::optional<bool> pwg = DriverTakesCupsRaster(ppd);
  if (description.Raster.empty() && pwg) {
    // Kept open for the command's jobs, each of whose page headers it gives.
    auto driver = std::make_shared<TRasterDriver>();
    driver->Ppd.reset(ppd);
    driver->Pwg = *pwg;
    for (int i = 0; i < dest->num_options; ++i) {
      driver->Saved.push_back({dest->options[i].name, dest->options[i].value});
    }
    description.Driver = std::move(driver);
    return description;
  }
  ppdClose(ppd);
  return description;
}
