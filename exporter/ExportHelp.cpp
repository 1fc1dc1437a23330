/*
 * Builds the whole answer to --help as one string: a fixed block, the lines that ScaleHelpLines
 * makes for the settings of the ring and the tape, and a second fixed block. The fixed blocks are
 * laid out by hand, while the middle part is told through kHelpColumn where its descriptions
 * begin, so the constant and the spaces typed in the blocks have to agree for the columns to line
 * up. Nothing is printed here and no state is kept; the caller receives the finished text and
 * decides where it goes.
 */
#include "ExportHelp.h"

#include "ScaleOptions.h"

namespace {

// Where the options' texts begin.
constexpr int kHelpColumn = 27;

}  // namespace

// Raw literals keep spaces and line breaks exactly as typed, so re-indenting them changes the
// output, and the sequence of a closing parenthesis and a double quote would end one early.
// Descriptions start after 27 characters; "--print-option NAME=VALUE" with its indent fills all
// 27, so its description moves to the next line. The --pages line follows the inserted lines
// directly, which therefore have to end in a line break. Limits such as 999 copies and 72, 2400
// and 4800 dots per inch are typed out here and must be changed together with the constants in
// ExportOptions.cpp.
std::string ExportHelpText() {
  return R"(Usage: korvane-export SHEET -o FILE [OPTION]...
       korvane-export SHEET --print[=QUEUE] [OPTION]...
       korvane-export resolution OPTION...
Prints one of korvane's sheets into a file, exactly as its window prints it.

Sheets:
  calibration              the 100 mm square that finds the printer's resolution
  altitude                 four strips graduated from 0 to 90 degrees
  protractor               the 90 degree protractor over four pages
  ring                     a full azimuth ring at your diameter, over pages
  tape                     a degree tape to wrap around a circle, in pieces
  vernier                  a vernier to lay against a ring or a tape, on one page

Output, chosen by the file's ending:
  -o, --output FILE.pdf    one PDF file: every page of every job, in order
  -o, --output FILE.png    one black-and-white picture a page: FILE-1.png, FILE-2.png, ...
  -o, --output FILE.svg    one drawing a page at the paper's size: FILE-1.svg, ...
  -o, --output FILE.txt    the drawing operations, one a line
  -o -                     the drawing operations on standard output
A file is replaced only when the whole export has succeeded; a symbolic link is
followed and the file it names is replaced, keeping its permissions.

A printer instead of a file, as the sheet's window prints (no dialog is shown):
  --print[=QUEUE]          the CUPS queue, or the default printer; in the queue's own
                           dots from its printable corner, on --paper or its own paper
  --print-option NAME=VALUE
                           one of the queue's options, as lp -o takes it (repeatable),
                           such as Resolution=1200dpi or sides=two-sided-long-edge
  --resolution H,V is then the printer's calibrated resolution (default: its own dots).

Pages of PDF, PNG and SVG output:
  --device-dpi R           the page's dot grid: R dots per inch (default 1200), 72 to
                           4800, for .png up to 2400
  --paper a4|letter        the paper (default a4); with --margin also for the
                           text output of the ring and the tape, which tiles the
                           same pages in the dots of --resolution
  --margin M               dot (0, 0) lies M mm in from the paper's top-left corner,
                           0.0 to 50.0 (default 8.0: every sheet clear of a printer's
                           unprintable border of up to 5 mm); 0 draws from the corner.
                           Print such a file at 100 %: lp -o print-scaling=none FILE.pdf

Settings, as the windows offer them:
  --resolution H,V         the printer's calibrated dots per inch, horizontally and
                           vertically, 200.0 to 3200.0, one decimal. The sheet is drawn
                           for a printer of that resolution: on pages it is true to size
                           when H and V equal --device-dpi, which is the default. For
                           text output the default is the windows' 360.7,361.5
  --width W                altitude: strip width in mm, 7.0 to 40.0 (default 10.0)
  --length L               altitude: strip length in mm, 70.0 to 240.0 (default 171.0)
  --lines thin|thick|graded
                           altitude, protractor, ring and tape: line thickness
                           (default graded); thick on the altitude sheet needs a
                           length of 120.0 or more
  --numbers yes|no         altitude: degree numbers (default yes)
  --copies N               1 to 999 (default 1); every copy is a job of its own, except
  --no-collate             protractor: one job with each page repeated N times

The ring and the tape (millimetres with one decimal, degrees):
)" + ScaleHelpLines(kHelpColumn) +
         R"(  --pages LIST             ring: only these pages, named as on the assembly page:
                           B3,A1-A3 (a box of rows and columns), assembly;
                           tape: by number, 2,4-5
  --reads R                vernier: what one of its divisions reads, in degrees with
                           one decimal, or minutes for --unit hours; n = division / R
                           divisions span n - 1 of the scale's, on an arc of the ring's
                           reading circle (--diameter) or straight (--circumference)
  --list-pages             the ring's or the tape's pages and sheets of paper, on
                           standard output; nothing is drawn
  --whole FILE.svg         also, or instead of -o, the sheet untiled as one
                           drawing at its true size in mm, its cutting lines,
                           guides, graduations and numbers in named groups;
                           not with --print
  --stroke-font NAME       the whole drawing's numbers as single strokes from a
                           Hershey font: a .jhf file, or a name such as futural
                           in /usr/share/hershey-fonts (hershey-fonts-data)

  -h, --help               this text
  --version                the program's version

The resolution for a file, from a calibration (prints the pair as H,V):
  korvane-export resolution --measured X,Y --resolution H,V
                           the pair that makes the square of a test print made at H,V
                           measure 100 mm, from its measured sides X and Y in mm
  korvane-export resolution --calibrated H,V --printer-dpi R [--device-dpi G]
                           for a printer of R dots per inch calibrated as H,V: the
                           --resolution that makes a page of G dots per inch (default
                           1200) true to size on it; --measured may stand for --calibrated

Exit status: 0 written; 1 the printing or writing failed, nothing written;
2 a bad command line or output file, nothing written. Ended by SIGINT, SIGTERM
or SIGHUP, it leaves nothing behind.
)";
}
