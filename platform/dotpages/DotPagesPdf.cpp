#include "DotPagesPdf.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "DecimalText.h"
#include "Deflater.h"
#include "PrinterError.h"

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr int kCatalog = 1;
constexpr int kPageTree = 2;
constexpr int kInfo = 3;

// Points to a hundred-thousandth: far below a dot at any resolution a printer has.
std::string Number(double value) {
  return TrimmedDecimal(value, 5);
}

std::string Reference(int object) {
  return std::to_string(object) + " 0 R";
}

}  // namespace

TDotPagesPdf::TDotPagesPdf(TWriter write) : write_(std::move(write)), offsets_(kInfo, 0) {
  // The second line's high bytes mark the file as binary for those who look.
  Write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  BeginObject(kInfo);
  Write("<</Creator (Korvane)/Producer (Korvane)>>\n");
  EndObject();
}

void TDotPagesPdf::Write(const std::string& text) {
  Write(text.data(), text.size());
}

void TDotPagesPdf::Write(const void* bytes, std::size_t size) {
  write_(bytes, size);
  written_ += size;
}

int TDotPagesPdf::BeginObject(int number) {
  if (number == 0) {
    offsets_.push_back(0);
    number = static_cast<int>(offsets_.size());
  }
  offsets_[static_cast<std::size_t>(number - 1)] = written_;
  Write(std::to_string(number) + " 0 obj\n");
  return number;
}

void TDotPagesPdf::EndObject() {
  Write("endobj\n");
}

void TDotPagesPdf::AddPage(const TDotPageGeometry& page, const TRows& rows) {
  const double dot = kPointsPerInch / page.DotsPerInch;
  const int rowBytes = (page.Width + 7) / 8;

  // The picture, its rows deflated as they come, its length an object written after it.
  const int image = BeginObject();
  const int length = image + 1;
  offsets_.push_back(0);
  Write("<</Type/XObject/Subtype/Image/Width " + std::to_string(page.Width) + "/Height " +
        std::to_string(page.Height) +
        "/ColorSpace/DeviceGray/BitsPerComponent 1/Interpolate false/Filter/FlateDecode/Length " +
        Reference(length) + ">>\nstream\n");
  // Rows of one bit a dot are mostly white runs: run-length matching packs them as well as a
  // full search does, several times faster.
  TDeflater deflater(TDeflater::TFraming::Zlib, TDeflater::TSearch::Runs);
  if (!deflater.Began()) {
    throw EPrinterError("Not enough memory to pack a page for the printer.");
  }
  const std::size_t streamStart = written_;
  const auto write = [this](const unsigned char* bytes, std::size_t size) { Write(bytes, size); };
  for (int y = 0; y < page.Height; ++y) {
    deflater.Deflate(rows(y), static_cast<std::size_t>(rowBytes), TDeflater::TFlush::None, write);
  }
  deflater.Deflate(nullptr, 0, TDeflater::TFlush::Finish, write);
  const std::size_t streamLength = written_ - streamStart;
  Write("\nendstream\n");
  EndObject();
  BeginObject(length);
  Write(std::to_string(streamLength) + "\n");
  EndObject();

  // Placed on whole dots of the paper, measured from its top-left corner as a printer counts,
  // its edges drawn in by a fraction of a dot. Poppler paints one dot more where an image ends
  // exactly on a dot's edge; Ghostscript paints each dot with the picture dot at its centre, and
  // CUPS's rasterisers count their dots from the printable corner, which may lie between two
  // dots of the paper. Drawn in as the geometry says, each of them paints each picture dot on
  // one printer dot of its own.
  // CUPS's rasterisers make a page of whole points (A4's 841.89 pt becomes 842) and lay the
  // PDF's page on it from the bottom: measured from that whole-point length, the picture lies
  // from the top of the paper as the description gives it, a fractional length included.
  const double top = std::round(page.PaperLength);
  const std::string placement =
      "q " + Number((page.Width - page.ShrinkX) * dot) + " 0 0 " +
      Number((page.Height - page.ShrinkY) * dot) + " " + Number((page.Left + page.InsetX) * dot) +
      " " + Number(top - (page.Top + page.Height - page.ShrinkY + page.InsetY) * dot) +
      " cm /Dots Do Q\n";
  const int contents = BeginObject();
  Write("<</Length " + std::to_string(placement.size()) + ">>\nstream\n" + placement +
        "endstream\n");
  EndObject();

  const int object = BeginObject();
  Write("<</Type/Page/Parent " + Reference(kPageTree) + "/MediaBox[0 0 " + Number(page.PaperWidth) +
        " " + Number(page.PaperLength) + "]/Resources<</XObject<</Dots " + Reference(image) +
        ">>>>/Contents " + Reference(contents) + ">>\n");
  EndObject();
  pages_.push_back(object);
}

void TDotPagesPdf::Finish() {
  BeginObject(kPageTree);
  std::string kids;
  for (const int page : pages_) {
    kids += (kids.empty() ? "" : " ") + Reference(page);
  }
  Write("<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(pages_.size()) + ">>\n");
  EndObject();
  BeginObject(kCatalog);
  Write("<</Type/Catalog/Pages " + Reference(kPageTree) + ">>\n");
  EndObject();
  const std::size_t table = written_;
  std::string xref = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets_) {
    char line[24];
    std::snprintf(line, sizeof(line), "%010zu 00000 n \n", offset);
    xref += line;
  }
  Write(xref + "trailer\n<</Size " + std::to_string(offsets_.size() + 1) + "/Root " +
        Reference(kCatalog) + "/Info " + Reference(kInfo) + ">>\nstartxref\n" +
        std::to_string(table) + "\n%%EOF\n");
}
