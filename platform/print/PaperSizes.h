#pragma once
// The papers that pages are laid out, drawn and printed on, and each one's size, given once.

enum class TPaper { A4, Letter };

struct TPaperSize {
  const char* Name;  // as printer descriptions and dialogs name it: "A4", "Letter"
  int Width;         // tenths of a millimetre: both papers are whole tenths
  int Height;
  const char* StatedWidth;  // the size in its own standard's unit, for an SVG page: "8.5in"
  const char* StatedHeight;
  int WidthPoints;  // whole points, as a PDF's pages and the print dialog give it
  int HeightPoints;
};

constexpr TPaperSize PaperSize(TPaper paper) {
  switch (paper) {
    case TPaper::Letter:
      return {"Letter", 2159, 2794, "8.5in", "11in", 612, 792};
    case TPaper::A4:
      break;
  }
  return {"A4", 2100, 2970, "210mm", "297mm", 595, 842};
}
