// The printer chosen without the dialog (korvane-export --print): the queue, its paper, sides
// and options as the dialog and its Properties would set them, asked of CUPS alone, so that the
// jobs that follow go the dialog's way.

#include <algorithm>
#include <utility>

#include "CupsDescription.h"
#include "CupsDestination.h"
#include "CupsJobSettings.h"
#include "PrinterError.h"
#include "QtPrintingService.h"
#include "QuotedFileName.h"

TChosenPage TQtPrintingService::ChooseQueue(const TQueueChoice& choice) {
  TCupsJobSettings settings;
  // The dialog opens on the printing system's default destination.
  settings.Queue = choice.Queue.empty() ? DefaultDestination() : choice.Queue;
  if (!choice.Paper.empty()) {
    settings.Paper = DialogPaper(choice.Paper == "Letter" ? TPaper::Letter : TPaper::A4);
  }
  for (const auto& [name, value] : choice.Options) {
    // The sides and the colour are the dialog's own controls, not options it passes on.
    if (name == "sides") {
      settings.Sides = value;
      continue;
    }
    if ((name == "print-color-mode" && value == "color") ||
        (name == "ColorModel" && !BlackInkRank(value.c_str()))) {
      // Colour is what the user picks, by IPP's word or as a colour model of the description.
      settings.Colour = true;
    }
    // The printer description's word for it, which the page's dots follow.
    const std::string option = name == "printer-resolution" ? "Resolution" : name;
    settings.DialogOptions << QString::fromStdString(option) << QString::fromStdString(value);
  }
  UseChosenQueue(settings);
  try {
    TChosenPage page = ChosenPage();
    // Sides the queue does not print would go one-sided, unasked: refused before anything is
    // drawn.
    const std::vector<std::string> sides = ChosenQueueSides();
    if (!settings.Sides.empty() &&
        std::find(sides.begin(), sides.end(), settings.Sides) == sides.end()) {
      throw EPrinterError("Cannot print on the printer " + QuotedFileName(settings.Queue) +
                          ": it does not print \"" + settings.Sides + "\".");
    }
    return page;
  } catch (const EPrinterError&) {
    // No job goes to a queue that could not be chosen.
    ForgetChosenQueue();
    throw;
  }
}

bool TQtPrintingService::HeldBackOption(const std::string& name) const {
  return ReservedCupsOption(name);
}
