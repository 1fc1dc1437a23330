// The printer receives the program's own dots: on printers that take CUPS raster, the raster
// that the printing system itself rendered is read back and compared, dot for dot, with the
// program's own picture of each page (the exporter's page pictures) on the job's grid, placed
// at the printable corner rounded to a whole printer dot.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "CupsOptions.h"
#include "CupsRaster.h"
#include "DAltitude.h"
#include "DAzimuth.h"
#include "ImageTarget.h"
#include "PrintDialogSteps.h"
#include "Printer.h"
#include "QtPrintingService.h"
#include "RealPrinting.h"
#include "SheetWindows.h"

namespace {

struct RasterCase {
  const char* name;
  const char* queue;
  TPaper paper;
  int dotsPerInch;  // the job's grid
  int across;       // raster dots to a grid dot along a row
  // The picture's corner, in grid dots from the paper's corner: the printable corner rounded to
  // a whole dot, never outside the printable area.
  int left;
  int top;
  // The raster's first dot, in raster dots from the paper's corner: the printable corner as the
  // printing system's rasteriser places it.
  int rasterLeft;
  int rasterTop;
  // The printable area's far edges in whole grid dots from the paper's corner: the picture ends
  // there, and the printer's dots beyond it stay white.
  int right;
  int bottom;
  int pageWidth;  // points, as rendered
  int pageLength;
  const char* media;
  const char* colorMode;   // as asked
  const char* colorModel;  // the description's choice asked for; empty: none
  const char* colorSpace;  // of the raster
};

const RasterCase kCases[] = {
    // 41.67 dots from the left edge: the grid starts at 42, the rasteriser's first dot too.
    {"300 dpi, 10 pt left and 30 pt top", PrivateCups::kRaster300Queue, TPaper::A4, 300, 1, 42, 125,
     42, 125, 2437, 3383, 595, 842, "A4", "monochrome", "", "sGray"},
    // The queue's default paper, Letter, with 0.2 inch margins: 14.4 pt, 72 dots.
    {"360 dpi, its default Letter with 14.4 pt margins", PrivateCups::kRaster360Queue,
     TPaper::Letter, 360, 1, 72, 72, 72, 72, 2988, 3888, 612, 792, "Letter", "monochrome", "",
     "sGray"},
    // 333.33 dots from the top: 333 would lie outside the printable area.
    {"600 dpi, 20 pt left and 40 pt top", PrivateCups::kRaster600Queue, TPaper::A4, 600, 1, 167,
     334, 167, 333, 4791, 6683, 595, 842, "A4", "monochrome", "", "sGray"},
    {"1200 by 600 dpi: a grid dot is two raster dots across", PrivateCups::kRaster1200x600Queue,
     TPaper::A4, 600, 2, 105, 105, 208, 104, 4854, 6912, 595, 842, "A4", "monochrome", "", "sGray"},
    {"118 dots per centimetre, the description's 300-dpi raster", PrivateCups::kRasterDpcmQueue,
     TPaper::A4, 300, 1, 42, 42, 42, 42, 2437, 3466, 595, 842, "A4", "monochrome", "", "sGray"},
    {"black and white: its own black", PrivateCups::kRasterMonoQueue, TPaper::A4, 300, 1, 75, 75,
     75, 75, 2404, 3433, 595, 842, "A4", "monochrome", "Black", "K"},
};

// A4 as CUPS writes it in the descriptions it makes, 595.28 by 841.89 pt, on a printer whose
// margins differ top and bottom (40 and 18.2 pt) and left and top in their fraction of a dot:
// the pages are placed from the top of that paper, at every resolution it offers.
const RasterCase kExactA4Cases[] = {
    {"exact A4 at 300 dpi", PrivateCups::kExactA4Queue300, TPaper::A4, 300, 1, 84, 167, 83, 167,
     2397, 3432, 595, 842, "A4", "monochrome", "Black", "K"},
    {"exact A4 at 600 dpi", PrivateCups::kExactA4Queue600, TPaper::A4, 600, 1, 167, 334, 167, 333,
     4794, 6864, 595, 842, "A4", "monochrome", "Black", "K"},
    {"exact A4 at 1200 dpi", PrivateCups::kExactA4Queue1200, TPaper::A4, 1200, 1, 334, 667, 333,
     667, 9588, 13728, 595, 842, "A4", "monochrome", "Black", "K"},
    {"exact A4 at 2400 dpi", PrivateCups::kExactA4Queue2400, TPaper::A4, 2400, 1, 667, 1334, 667,
     1333, 19176, 27456, 595, 842, "A4", "monochrome", "Black", "K"},
};

// Dots set by print quality only: the queue's default Normal, its Draft, and High chosen.
const RasterCase kQualityCases[] = {
    {"Normal, the default print quality: 600 dpi", PrivateCups::kQualityQueue, TPaper::A4, 600, 1,
     81, 150, 80, 150, 4880, 6865, 595, 842, "A4", "monochrome", "Gray", "sGray"},
    {"Draft, the queue's default: 300 dpi", PrivateCups::kDraftQualityQueue, TPaper::A4, 300, 1, 41,
     75, 40, 75, 2440, 3432, 595, 842, "A4", "monochrome", "Gray", "sGray"},
    {"High chosen: 1200 dpi", PrivateCups::kQualityQueue, TPaper::A4, 1200, 1, 161, 300, 161, 300,
     9760, 13731, 595, 842, "A4", "monochrome", "Gray", "sGray"},
};

// A driverless printer as CUPS sets one up: the program hands over its own PWG raster, one bit
// a dot, of the whole paper, its first dot at the paper's corner (libcups counts A4 841 whole
// points long there).
const RasterCase kEverywhereCases[] = {
    {"driverless, A4 at Normal: 600 dpi", PrivateCups::kEverywhereQueue, TPaper::A4, 600, 1, 81,
     150, 0, 0, 4880, 6865, 595, 841, "A4", "monochrome", "Gray", "K"},
    {"driverless, Letter at Draft: 300 dpi", PrivateCups::kEverywhereLetterQueue, TPaper::Letter,
     300, 1, 75, 75, 0, 0, 2475, 3225, 612, 792, "Letter", "monochrome", "Gray", "K"},
};

// An AirPrint printer as CUPS sets one up: the program hands over its own Apple raster (URF),
// eight-bit grey, of the whole paper from its corner, where CUPS would otherwise render the
// page itself and convert it.
const RasterCase kAirPrintCases[] = {
    {"AirPrint, A4 at Normal: 600 dpi", PrivateCups::kAirPrintQueue, TPaper::A4, 600, 1, 81, 150, 0,
     0, 4880, 6865, 595, 841, "A4", "monochrome", "Gray", "sGray"},
};

const RasterCase& CaseOf(const char* queue) {
  for (const RasterCase& c : kExactA4Cases) {
    if (std::string(c.queue) == queue) {
      return c;
    }
  }
  for (const RasterCase& c : kCases) {
    if (std::string(c.queue) == queue) {
      return c;
    }
  }
  throw std::invalid_argument(queue);
}

// The dots of the raster page that differ from the picture placed as the case says.
long DifferingDots(const CupsRasterPage& raster, const TPageImage& picture, const RasterCase& c) {
  long differing = 0;
  for (int y = 0; y < raster.height; ++y) {
    const int row = y + c.rasterTop - c.top;
    for (int x = 0; x < raster.width; ++x) {
      const int column = (x + c.rasterLeft) / c.across - c.left;
      const bool inside = column < c.right - c.left && row < c.bottom - c.top;
      differing += raster.Ink(x, y) != (inside && picture.Ink(column, row));
    }
  }
  return differing;
}

// The box of all ink on the raster page, in raster dots from the paper's corner.
struct InkBox {
  int left = -1, top = -1, right = -1, bottom = -1;
};
InkBox InkOn(const CupsRasterPage& raster, const RasterCase& c) {
  InkBox box;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (raster.Ink(x, y)) {
        if (box.top < 0) {
          box.top = y + c.rasterTop;
        }
        box.bottom = y + c.rasterTop;
        if (box.left < 0 || x + c.rasterLeft < box.left) {
          box.left = x + c.rasterLeft;
        }
        box.right = std::max(box.right, x + c.rasterLeft);
      }
    }
  }
  return box;
}

class RasterDots : public RealPrinting {
 protected:
  // The program's own pictures of one job of the sheet, on the grid.
  static std::vector<TPageImage> OwnPictures(TSheet sheet, int dotsPerInch, TPaper paper) {
    TImageTarget pictures(dotsPerInch, paper);
    Printer()->SetTarget(&pictures);
    PrintOneJob(sheet);
    Printer()->SetTarget(&TestSession::SystemPrinters());
    return pictures.TakePages();
  }

  // Clears the queue's last raster and forgets the jobs so far, before a print command.
  void Prepare(const RasterCase& c) {
    ForgetEarlierJobs();
    std::filesystem::remove(PrivateCups::RasterFile(c.queue));
  }

  // Each sheet printed on each case's queue as it is set up, its dots those of the queue.
  void PrintEverySheetOnTheQueuesDefaults(std::span<const RasterCase> cases) {
    for (const RasterCase& c : cases) {
      UseQueue(c.queue);
      EXPECT_EQ(DeviceResolution(), c.dotsPerInch) << c.name;
      for (const TSheet sheet : kAllSheets) {
        SCOPED_TRACE(std::string(c.name) + ", " + SheetName(sheet));
        Prepare(c);
        Session().AnswerDialog(1, true);
        ClickPrint(sheet);
        ExpectTheProgramsOwnDots(c, sheet);
      }
    }
  }

  // The one job the command made reached the printer as the case says, every dot of every page
  // as the program's own picture has it.
  void ExpectTheProgramsOwnDots(const RasterCase& c, TSheet sheet) {
    EXPECT_EQ(Session().Errors(), std::vector<std::string>{});
    const std::vector<CupsJob> jobs = FinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].state, "completed");
    EXPECT_EQ(jobs[0].queue, c.queue);
    EXPECT_EQ(jobs[0].media, c.media);
    EXPECT_EQ(jobs[0].colorMode, c.colorMode);
    EXPECT_EQ(jobs[0].colorModel, c.colorModel);
    std::string error;
    const std::vector<CupsRasterPage> raster =
        ReadCupsRaster(PrivateCups::RasterFile(c.queue), &error);
    ASSERT_FALSE(raster.empty()) << error;
    const std::vector<TPageImage> pictures = OwnPictures(sheet, c.dotsPerInch, c.paper);
    ASSERT_EQ(raster.size(), pictures.size());
    for (std::size_t page = 0; page < raster.size(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page + 1));
      const CupsRasterPage& delivered = raster[page];
      EXPECT_EQ(delivered.resolutionX, c.dotsPerInch * c.across);
      EXPECT_EQ(delivered.resolutionY, c.dotsPerInch);
      EXPECT_EQ(delivered.pageWidth, c.pageWidth);
      EXPECT_EQ(delivered.pageLength, c.pageLength);
      EXPECT_EQ(delivered.ColorSpaceName(), c.colorSpace);
      const long differing = DifferingDots(delivered, pictures[page], c);
      EXPECT_EQ(differing, 0);
      const InkBox ink = InkOn(delivered, c);
      // The figures of the closing note: one line a page.
      std::printf(
          "figures: %s | %s p%zu | differing %ld | ink %d,%d to %d,%d (%d x %d) | page "
          "%dx%d pt | %s %s%s%s\n",
          c.queue, SheetName(sheet), page + 1, differing, ink.left, ink.top, ink.right, ink.bottom,
          ink.right - ink.left + 1, ink.bottom - ink.top + 1, delivered.pageWidth,
          delivered.pageLength, jobs[0].colorMode.c_str(), delivered.ColorSpaceName().c_str(),
          jobs[0].colorModel.empty() ? "" : " ", jobs[0].colorModel.c_str());
      if (sheet == TSheet::Calibration) {
        // The square's outline at 200 program dots from the picture's corner, 1420 by 1423.
        EXPECT_EQ(ink.left, (c.left + 200) * c.across);
        EXPECT_EQ(ink.top, c.top + 200);
        EXPECT_EQ(ink.right - ink.left + 1, 1420 * c.across);
        EXPECT_EQ(ink.bottom - ink.top + 1, 1423);
      }
    }
  }
};

TEST_F(RasterDots, EveryDotThePrinterReceivesIsTheProgramsOwn) {
  for (const RasterCase& c : kCases) {
    for (const TSheet sheet : kAllSheets) {
      SCOPED_TRACE(std::string(c.name) + ", " + SheetName(sheet));
      UseQueue(c.queue);
      Prepare(c);
      Session().AnswerDialog(1, true);
      ClickPrint(sheet);
      ExpectTheProgramsOwnDots(c, sheet);
    }
  }
}

TEST_F(RasterDots, OnA4AsCupsWritesItEveryDotIsTheProgramsOwn) {
  for (const RasterCase& c : kExactA4Cases) {
    // A page at 2400 dpi is half a gigabyte read back: the calibration sheet shows it.
    const std::vector<TSheet> sheets =
        c.dotsPerInch > 1200 ? std::vector<TSheet>{TSheet::Calibration}
                             : std::vector<TSheet>(std::begin(kAllSheets), std::end(kAllSheets));
    for (const TSheet sheet : sheets) {
      SCOPED_TRACE(std::string(c.name) + ", " + SheetName(sheet));
      UseQueue(c.queue);
      Prepare(c);
      Session().AnswerDialog(1, true);
      ClickPrint(sheet);
      ExpectTheProgramsOwnDots(c, sheet);
    }
  }
}

TEST_F(RasterDots, OnADriverlessPrinterEveryDotIsTheProgramsOwn) {
  if (const std::string reason = PrivateCups::EverywhereUnavailable(); !reason.empty()) {
    GTEST_SKIP() << reason;
  }
  PrintEverySheetOnTheQueuesDefaults(kEverywhereCases);
}

TEST_F(RasterDots, OnAnAirPrintPrinterEveryDotIsTheProgramsOwn) {
  if (const std::string reason = PrivateCups::AirPrintUnavailable(); !reason.empty()) {
    GTEST_SKIP() << reason;
  }
  PrintEverySheetOnTheQueuesDefaults(kAirPrintCases);
}

// On a queue whose dots only print quality sets, the sheet is drawn at the quality's dots: the
// queue's default, or the one chosen in the Properties.
TEST_F(RasterDots, ThePrintQualityDecidesTheDots) {
  for (const RasterCase& c : kQualityCases) {
    SCOPED_TRACE(c.name);
    UseQueue(c.queue);
    if (c.dotsPerInch == 1200) {
      SetDialogCupsOptions(TQtPrintingService::Instance()->Device(), {"cupsPrintQuality", "High"});
    }
    EXPECT_EQ(DeviceResolution(), c.dotsPerInch);
    for (const TSheet sheet : kAllSheets) {
      SCOPED_TRACE(SheetName(sheet));
      Prepare(c);
      Session().AnswerDialog(1, true);
      ClickPrint(sheet);
      ExpectTheProgramsOwnDots(c, sheet);
    }
    SetDialogCupsOptions(TQtPrintingService::Instance()->Device(), {});
  }
}

// The sheets' other settings, each at a resolution pair of its own that is no whole number of
// the printer's dots: the printer still receives exactly the program's dots.
TEST_F(RasterDots, AtOtherSettingsTooThePrinterReceivesTheProgramsOwnDots) {
  const struct {
    const char* name;
    const char* queue;
    TSheet sheet;
    int horizontalTenths;  // the resolution pair, in tenths of a dot per inch
    int verticalTenths;
    std::function<void()> set;
  } cases[] = {
      {"altitude graded, with numbers, at 301.3 by 297.9 dpi", PrivateCups::kRaster300Queue,
       TSheet::Altitude, 3013, 2979,
       [] {
         frmAltitude->RadioButton3->SetChecked(true);
         frmAltitude->RadioButton4->SetChecked(true);
       }},
      {"altitude graded, with numbers, on 1200 by 600 at 1187.3 by 601.1 dpi",
       PrivateCups::kRaster1200x600Queue, TSheet::Altitude, 11873, 6011,
       [] {
         frmAltitude->RadioButton3->SetChecked(true);
         frmAltitude->RadioButton4->SetChecked(true);
       }},
      {"protractor thin at 597.1 by 603.7 dpi", PrivateCups::kRaster600Queue, TSheet::Protractor,
       5971, 6037, [] { frmAzimuth->RadioButton1->SetChecked(true); }},
      {"protractor graded on Letter at 359.3 by 362.9 dpi", PrivateCups::kRaster360Queue,
       TSheet::Protractor, 3593, 3629, [] { frmAzimuth->RadioButton3->SetChecked(true); }},
  };
  for (const auto& s : cases) {
    SCOPED_TRACE(s.name);
    const RasterCase& c = CaseOf(s.queue);
    s.set();
    SetResolution(s.sheet, s.horizontalTenths, s.verticalTenths);
    UseQueue(c.queue);
    Prepare(c);
    Session().AnswerDialog(1, true);
    ClickPrint(s.sheet);
    ExpectTheProgramsOwnDots(c, s.sheet);
  }
}

// On a queue whose printable area lies a fraction of a point in (14.4 pt), the paper the
// printer's Properties show is the paper printed on, whether left as the queue's default or
// picked there; colour picked in the dialog is asked for, and black ink otherwise.
TEST_F(RasterDots, ThePaperAndColourChosenInTheDialogAreWhatThePrinterPrints) {
  TestSession::UseSystemPrintDialog();
  // The queue before it holds A4, which Qt would keep for the next queue.
  UseQueue(PrivateCups::kRaster300Queue);
  const auto pick = [](const char* paper) {
    return [=](QPrintDialog& dialog) {
      InProperties(dialog, [=](QDialog& properties) {
        PickInProperties(properties, QString::fromLatin1(paper));
      });
    };
  };
  // Black ink; once the Properties are shown, through the description's own grey too, which
  // they start at.
  const RasterCase& letter = CaseOf(PrivateCups::kRaster360Queue);
  RasterCase letterInGrey = letter;
  letterInGrey.colorModel = "Gray";
  RasterCase a4 = letterInGrey;
  a4.paper = TPaper::A4;
  a4.right = 2903;
  a4.bottom = 4138;
  a4.pageWidth = 595;
  a4.pageLength = 842;
  a4.media = "A4";
  RasterCase colour = CaseOf(PrivateCups::kRaster360Queue);
  colour.colorMode = "color";
  colour.colorSpace = "sRGB";
  const struct {
    const char* name;
    std::function<void(QPrintDialog&)> choose;
    RasterCase expected;
  } cases[] = {
      {"the queue's default paper, the Properties not opened", {}, letter},
      {"A4 picked in the Properties", pick("A4"), a4},
      {"US Letter picked again in the Properties", pick("US Letter"), letterInGrey},
      {"colour picked in the Properties", pick("Color"), colour},
      {"black again in the next dialog", {}, letter},
  };
  for (const auto& d : cases) {
    SCOPED_TRACE(d.name);
    Prepare(d.expected);
    ActInDialogWhenShown([&](QPrintDialog& dialog) {
      ChoosePrinter(dialog, d.expected.queue);
      if (d.choose) {
        d.choose(dialog);
      }
    });
    ClickPrint(TSheet::Calibration);
    ExpectTheProgramsOwnDots(d.expected, TSheet::Calibration);
  }
}

// Where the printing system's report of the resolution and the description disagree (118 dpcm
// reported as 118 dpi), the description's own dots hold.
TEST_F(RasterDots, ResolutionInDotsPerCentimetreIsTheDescriptionsOwn) {
  UseQueue(PrivateCups::kRasterDpcmQueue);
  EXPECT_EQ(DeviceResolution(), 300);
}

}  // namespace
