#pragma once
// Pages drawn from their origin (the paper's corner unless a margin moves it) on a dot grid and
// written as files: a black-and-white PNG picture or an SVG drawing at the paper's physical size.
// Each page is drawn through the same painter code as paper; a PNG page is drawn in bands, so that
// its memory stays a few megabytes at any resolution. Left out: grey levels and colour (the sheets
// are ink on white paper).

#include <cstddef>
#include <functional>
#include <string>

#include "PageBands.h"
#include "Paper.h"
// Takes the file's bytes, a piece at a time; raises EPrinterError when they cannot be written.
using TByteSink = std::function<void(const void* bytes, std::size_t size)>;

// The paper's size in dots of the grid, as the pictures have it.
int PaperWidthDots(int dotsPerInch, TPaper paper);
int PaperHeightDots(int dotsPerInch, TPaper paper);

// A 1-bit PNG: ink where the drawing is darker than mid grey, the grid's resolution recorded.
// Raises EPrinterError if the page cannot be drawn; the sink's errors pass through.
// Where clip is given, every dot outside it is paper.
void WritePngPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw, const TByteSink& write,
                  TPageOrigin origin = {}, TPageClip clip = {});

// An SVG document whose width and height are the paper's (mm for A4, inches for Letter) and
// whose view box is the page in dots of the grid; where clip is given, paper is laid over all
// outside it. Raises EPrinterError if it cannot be drawn.
std::string SvgPage(int dotsPerInch, TPaper paper, const TPageDrawing& draw,
                    TPageOrigin origin = {}, TPageClip clip = {});
