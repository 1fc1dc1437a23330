/*
 * Fits the ring, tape and vernier to the pages they are drawn on, picks out the pages asked for
 * and describes the result in words. ScalePages builds the page from the options alone;
 * FitScaleSheet later overwrites its resolution and area with those of a known page, checks that a
 * tile fits and only then chooses pages. The choice is kept in Chosen of the ring or tape, where
 * an empty list means every page, and PageBill reads it there. Problems come back as text, empty
 * on success.
 */
#include "ScaleSheetPages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "CommandLine.h"
#include "PageArea.h"
#include "PaperSizes.h"
#include "RingSheet.h"
#include "TapeGeometry.h"
#include "VernierSheet.h"

namespace {

// The emptiness test is needed because all_of is true of an empty string.
bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

TTilePages ScalePages(const TExportOptions& options) {
  TTilePages pages;
  pages.DotsPerInchHor = options.DotsPerInchHor;
  pages.DotsPerInchVer = options.DotsPerInchVer;
  // A4 and Letter, tenths of a millimetre.
  pages.PaperWidth = PaperSize(options.Paper).Width;
  pages.PaperHeight = PaperSize(options.Paper).Height;
  // For a printer the area keeps its default values here, so the result is not ready for a layout
  // until FitScaleSheet has filled it in.
  if (!options.Print) {
    // File pages: the tiles fill the paper within the pages' margin. The trace's pages are
    // the same paper and margin in the pair's own dots, which are the pages' own grid when
    // the pair is that grid.
    const TPageArea area = options.Kind != TOutputKind::Text
                               ? options.FileArea
                               : TracePageArea(options.DotsPerInchHor, options.DotsPerInchVer,
                                               options.Paper, options.Margin);
    pages.AreaWidth = area.Width;
    pages.AreaHeight = area.Height;
  }
  return pages;
}

std::string RingFitProblem(const TRingSettings& ring) {
  if (RingPagesFit(ring.Pages)) {
    return {};
  }
  return "--overlap: " + TenthsText(ring.Pages.Overlap) +
         " mm leaves a page too small for one tile with its label";
}

std::string TapeFitProblem(const TTapeSettings& tape) {
  if (TapePagesFit(tape)) {
    return {};
  }
  return "--width: " + TenthsText(tape.Width) + " mm with an --overlap of " +
         TenthsText(tape.Pages.Overlap) + " mm leaves a page too small for one tile of the tape";
}

std::string ChooseRingPages(TExportOptions& options) {
  TRingSettings& ring = options.Ring;
  // Cleared first, so that neither an earlier choice nor half of a refused one remains: Chosen is
  // filled only after every word has been accepted.
  ring.Chosen.clear();
  if (options.PagesGiven.empty()) {
    return {};
  }
  const std::vector<std::string> names = RingPageNames(LayOutRing(MeasureRing(ring)));
  // Flags rather than a list of names: a page named twice is taken once, and the pages come out in
  // the ring's order whatever order they were typed in.
  std::vector<bool> wanted(names.size(), false);
  std::size_t from = 0;
  // The last word ends at the end of the text, which sets from to size + 1 and stops the loop.
  // With <=, a trailing comma leads to one more turn with an empty word instead of being passed
  // over.
  while (from <= options.PagesGiven.size()) {
    const std::size_t comma =
        std::min(options.PagesGiven.find(',', from), options.PagesGiven.size());
    const std::string word = options.PagesGiven.substr(from, comma - from);
    const std::vector<std::string> named = NamedPages(names, word);
    if (named.empty()) {
      std::string all;
      for (const std::string& name : names) {
        all += (all.empty() ? "" : " ") + name;
      }
      return "--pages: " + Quoted(word) + " names no page of this ring; its pages are " + all;
    }
    for (const std::string& name : named) {
      // NamedPages must return entries of names, as the position found serves directly as the
      // index.
      wanted[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                      names.begin())] = true;
    }
    from = comma + 1;
  }
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (wanted[k]) {
      ring.Chosen.push_back(names[k]);
    }
  }
  return {};
}

std::string ChooseTapePages(TExportOptions& options) {
  TTapeSettings& tape = options.Tape;
  tape.Chosen.clear();
  if (options.PagesGiven.empty()) {
    return {};
  }
  const TTapePieces pieces = CutTape(MeasureTape(tape));
  // Division rounded up, so a last page that is only partly filled counts: 10 pieces at 4 a page
  // give 13 / 4 = 3 pages. PerPage must be above zero.
  const int count = (pieces.Count + pieces.PerPage - 1) / pieces.PerPage;
  // One longer than the count, so that a page number from 1 is its own index; element 0 stays
  // unused.
  std::vector<bool> wanted(static_cast<std::size_t>(count) + 1, false);
  std::size_t from = 0;
  while (from <= options.PagesGiven.size()) {
    const std::size_t comma =
        std::min(options.PagesGiven.find(',', from), options.PagesGiven.size());
    const std::string word = options.PagesGiven.substr(from, comma - from);
    const std::size_t dash = word.find('-');
    // A word without a dash is a range of one page: "3" gives 3 and 3. "-3" leaves first empty and
    // "1-2-3" leaves "2-3" as last, so both fail the digit test.
    const std::string first = word.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : word.substr(dash + 1);
    // At most five digits are accepted, which keeps stoi from overflowing.
    const bool numbers = AllDigits(first) && AllDigits(last) && first.size() < 6 && last.size() < 6;
    const int low = numbers ? std::stoi(first) : 0;
    const int high = numbers ? std::stoi(last) : 0;
    // A range must lie wholly within the tape: with 3 pages, "2-4" is refused rather than cut to 2
    // and 3, and so is the backward "3-2".
    if (!numbers || low < 1 || high > count || low > high) {
      return "--pages: " + Quoted(word) + " names no page of this tape; its pages are 1 to " +
             std::to_string(count);
    }
    for (int page = low; page <= high; ++page) {
      wanted[static_cast<std::size_t>(page)] = true;
    }
    from = comma + 1;
  }
  for (int page = 1; page <= count; ++page) {
    if (wanted[static_cast<std::size_t>(page)]) {
      tape.Chosen.push_back(page);
    }
  }
  return {};
}

namespace {

std::string SheetsOfPaper(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " sheet of paper" : " sheets of paper");
}

}  // namespace

// Whatever is not a ring is billed as a tape, so Scale must be one of the two. The pages must
// already be fitted and chosen, because the layout is worked out again from the options as they
// stand.
std::string PageBill(const TExportOptions& options) {
  const std::string paper = PaperSize(options.Paper).Name;
  std::string bill;
  if (options.Scale == TScaleSheet::Ring) {
    const TRingLayout layout = LayOutRing(MeasureRing(options.Ring));
    const std::vector<std::string> names = RingPageNames(layout);
    const std::vector<std::string>& printed =
        options.Ring.Chosen.empty() ? names : options.Ring.Chosen;
    bill = RingTitle(options.Ring) + " " + TenthsText(options.Ring.Diameter) + " mm on " + paper +
           ": " + std::to_string(printed.size()) + " of its " + std::to_string(names.size()) +
           " pages, " + SheetsOfPaper(printed.size() * static_cast<std::size_t>(options.Copies)) +
           "\n";
    int row = -1;
    std::string line;
    for (const std::string& name : printed) {
      // The first letter is the row, and the assembly page counts as row -1. A change of row ends
      // the line, so names starting with A, A, B make two lines; the last line is added by the
      // return below.
      const int nameRow = name == kAssemblyPage ? -1 : name[0] - 'A';
      if (nameRow != row && !line.empty()) {
        bill += line + "\n";
        line.clear();
      }
      row = nameRow;
      line += (line.empty() ? "" : " ") + name;
    }
    return bill + line + "\n";
  }
  const TTapeSizes sizes = MeasureTape(options.Tape);
  const TTapePieces pieces = CutTape(sizes);
  const int sheets = (pieces.Count + pieces.PerPage - 1) / pieces.PerPage;
  const int printed =
      options.Tape.Chosen.empty() ? sheets : static_cast<int>(options.Tape.Chosen.size());
  const TScaleUnit unit = options.Tape.Marks.Unit;
  // The length in millimetres is rounded to whole tenths for TenthsText: 1234.56 becomes 12346.
  // The count of pieces is the whole tape's even when only some pages are chosen, whereas the
  // sheets count just the chosen pages times the copies.
  bill = std::string(unit == TScaleUnit::Hours       ? "Hour tape of "
                     : unit == TScaleUnit::Divisions ? "Tape of "
                                                     : "Degree tape of ") +
         std::to_string(TapeSpan(options.Tape)) +
         (unit == TScaleUnit::Hours       ? " hours, "
          : unit == TScaleUnit::Divisions ? " divisions, "
                                          : " degrees, ") +
         TenthsText(static_cast<int>(std::lround(TapeLength(options.Tape) * 10))) + " mm on " +
         paper + ": " + std::to_string(pieces.Count) + " pieces, " +
         SheetsOfPaper(static_cast<std::size_t>(printed * options.Copies)) + "\n";
  for (int page = 0; page < sheets; ++page) {
    const std::vector<int>& chosen = options.Tape.Chosen;
    // Chosen holds page numbers from 1, while page counts from 0.
    if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), page + 1) == chosen.end()) {
      continue;
    }
    const int first = page * pieces.PerPage + 1;
    // The last page may hold fewer pieces: with 10 pieces at 4 a page, the third page starts at 9
    // and ends at 10, not 12.
    const int last = std::min(pieces.Count, first + pieces.PerPage - 1);
    bill += "page " + std::to_string(page + 1) + ": pieces " + std::to_string(first) + " to " +
            std::to_string(last) + "\n";
  }
  return bill;
}

std::string FitScaleSheet(TExportOptions& options, const TPageArea& area) {
  // All three are updated whichever is drawn. The options' own pair must be final by now:
  // PrintOnQueue puts the printer's resolution there before it calls this.
  for (TTilePages* pages : {&options.Ring.Pages, &options.Tape.Pages, &options.Vernier.Pages}) {
    pages->DotsPerInchHor = options.DotsPerInchHor;
    pages->DotsPerInchVer = options.DotsPerInchVer;
    pages->AreaWidth = area.Width;
    pages->AreaHeight = area.Height;
  }
  switch (options.Scale) {
    case TScaleSheet::Ring:
      // The fit comes first, so that pages are chosen only from a layout whose tiles fit. The
      // vernier has a fit test but no choice of pages.
      if (const std::string problem = RingFitProblem(options.Ring); !problem.empty()) {
        return problem;
      }
      return ChooseRingPages(options);
    case TScaleSheet::Tape:
      if (const std::string problem = TapeFitProblem(options.Tape); !problem.empty()) {
        return problem;
      }
      return ChooseTapePages(options);
    case TScaleSheet::Vernier:
      return VernierFitProblem(options.Vernier);
    case TScaleSheet::None:
      break;
  }
  return {};
}
