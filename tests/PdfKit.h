#pragma once
// What the tests use to look into PDF files with poppler's tools: a page turned into dots
// (pdftoppm), the number of pages (pdfinfo), the text (pdftotext); the document's catalogue as
// qpdf reads it; and quoting for sh -c.

#include <cstddef>
#include <string>
#include <vector>

// Single quotes: every character kept as it is, the quote itself too.
std::string ShellQuoted(const std::string& text);

// An 8-bit grey picture; ink is darker than mid grey.
struct TGreyPicture {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Pixels;
  bool Ink(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x] < 128; }
};

// Grey: as pdftoppm smooths by default. Mono: each dot black or white, nothing smoothed.
enum class TPdfDots { Grey, Mono };

// Page `page` (from 1) of a PDF at dotsPerInch; with a width and a height only that much of it,
// from the page's top-left corner. An empty picture, with the reason in *error when given, if
// pdftoppm fails.
TGreyPicture RasterizePdf(const std::string& pdf, int page, int dotsPerInch, TPdfDots dots,
                          int width = 0, int height = 0, std::string* error = nullptr);

// The page, smoothed, in grey.
inline TGreyPicture RenderPdfPage(const std::string& pdf, int page, int dotsPerInch, int width = 0,
                                  int height = 0) {
  return RasterizePdf(pdf, page, dotsPerInch, TPdfDots::Grey, width, height);
}

// The number of pages pdfinfo finds in a PDF file; -1 if it cannot read it.
int PdfPageCount(const std::string& pdf);
// The size of a page (from 1) in points, as pdfinfo tells it (six significant digits); 0 by 0
// if it cannot read it.
struct TPdfPageSize {
  double Width = 0;
  double Height = 0;
};
TPdfPageSize PdfPageSize(const std::string& pdf, int page);
// The text pdftotext finds in a PDF file; empty if it cannot read it.
std::string PdfText(const std::string& pdf);

// The document's catalogue as qpdf shows it ("<< /Pages 3 0 R /Type /Catalog >>"), once qpdf
// --check finds the file sound (its cross-reference included); empty otherwise.
std::string PdfCatalogue(const std::string& pdf);
