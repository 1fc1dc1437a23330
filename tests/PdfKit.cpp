/*
 * Answers questions about a PDF file by running command line tools and parsing what they print.
 * The public functions build a command with the file name passed through ShellQuoted, and
 * RunCommand collects its output and status. Pictures travel through the same pipe as binary PNM
 * data, which ReadPnm turns into grey levels. The tools' own error messages are discarded, so
 * callers learn of a failure from the returned value: an empty picture or text, -1 pages or a size
 * of 0 by 0.
 */
#include "PdfKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// A single quote cannot be escaped inside single quotes, so it closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'. Empty text becomes '', which still counts as
// an argument. The result can be quoted again for a nested shell.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

namespace {

// What a command writes to its standard output, and whether it ended well.
struct TCommandOutput {
  std::string Out;
  int Status = -1;  // as pclose gives it
};

// Status stays -1 if the command could not be started, so the callers' test for 0 covers that too.
// Output is read to its end before pclose, because a command with a full pipe would otherwise not
// finish normally.
TCommandOutput RunCommand(const std::string& command) {
  TCommandOutput result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return result;
  }
  char buffer[65536];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
    // Appends by length, since picture data may contain zero bytes.
    result.Out.append(buffer, read);
  }
  result.Status = pclose(pipe);
  return result;
}

// A number of a binary PNM header, after white space or a comment.
bool ReadNumber(const std::string& pnm, std::size_t& at, int& value) {
  while (at < pnm.size() && (pnm[at] == ' ' || pnm[at] == '\n' || pnm[at] == '\r' ||
                             pnm[at] == '\t' || pnm[at] == '#')) {
    if (pnm[at] == '#') {
      while (at < pnm.size() && pnm[at] != '\n') {
        ++at;
      }
    }
    // Steps over the white space or the newline that ended a comment. A comment that runs to the
    // end of the data leaves at one past the size, hence the >= test below.
    ++at;
  }
  if (at >= pnm.size() || pnm[at] < '0' || pnm[at] > '9') {
    return false;
  }
  value = 0;
  while (at < pnm.size() && pnm[at] >= '0' && pnm[at] <= '9') {
    value = value * 10 + (pnm[at] - '0');
    ++at;
  }
  return true;
}

// A binary PBM (P4, a bit a dot, 1 is ink) or PGM (P5, a byte a dot) as grey levels.
bool ReadPnm(const std::string& pnm, TGreyPicture& picture) {
  if (pnm.size() < 2 || pnm[0] != 'P' || (pnm[1] != '4' && pnm[1] != '5')) {
    return false;
  }
  const bool bits = pnm[1] == '4';
  std::size_t at = 2;
  int width = 0;
  int height = 0;
  int maximum = 1;
  // A PBM header has no maximum. For a PGM only 255 is accepted, so that a sample is one byte and
  // needs no scaling.
  if (!ReadNumber(pnm, at, width) || !ReadNumber(pnm, at, height) ||
      (!bits && (!ReadNumber(pnm, at, maximum) || maximum != 255))) {
    return false;
  }
  // Skips exactly one character, because the first pixel byte may itself have the value of a space
  // or newline.
  ++at;  // the one white-space character that ends the header
  // PBM rows are padded to whole bytes: 10 dots take (10 + 7) / 8 = 2 bytes.
  const std::size_t stride = bits ? static_cast<std::size_t>((width + 7) / 8) : width;
  // The first test keeps the unsigned subtraction from wrapping when the header ends the data.
  // Data that is too short or too long is refused before picture is touched.
  if (pnm.size() < at || pnm.size() - at != stride * height) {
    return false;
  }
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = reinterpret_cast<const unsigned char*>(pnm.data()) + at + y * stride;
    for (int x = 0; x < width; ++x) {
      // The leftmost dot is the highest bit: x = 10 reads row[1] shifted right by 7 - 2 = 5. A set
      // bit becomes 0, which Ink counts as dark.
      picture.Pixels[static_cast<std::size_t>(y) * width + x] =
          bits ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255) : row[x];
    }
  }
  return true;
}

}  // namespace

TGreyPicture RasterizePdf(const std::string& pdf, int page, int dotsPerInch, TPdfDots dots,
                          int width, int height, std::string* error) {
  const std::string number = std::to_string(page);
  // The width alone decides whether to crop; with a width of 0 the height is ignored.
  const std::string crop =
      width > 0 ? " -x 0 -y 0 -W " + std::to_string(width) + " -H " + std::to_string(height) : "";
  const std::string kind = dots == TPdfDots::Mono ? " -mono -aa no -aaVector no" : " -gray";
  // With no output name after the PDF, pdftoppm writes the picture to standard output, where
  // RunCommand collects it.
  const TCommandOutput run =
      RunCommand("pdftoppm -r " + std::to_string(dotsPerInch) + crop + " -f " + number + " -l " +
                 number + kind + " -singlefile " + ShellQuoted(pdf) + " 2>/dev/null");
  TGreyPicture picture;
  if (run.Status != 0 || !ReadPnm(run.Out, picture)) {
    if (error != nullptr) {
      *error = "pdftoppm could not turn page " + number + " of " + pdf +
               " into dots (exit status " + std::to_string(run.Status) + ")";
    }
    return {};
  }
  return picture;
}

int PdfPageCount(const std::string& pdf) {
  const TCommandOutput run = RunCommand("pdfinfo " + ShellQuoted(pdf) + " 2>/dev/null");
  if (run.Status != 0) {
    return -1;
  }
  std::size_t line = 0;
  while (line < run.Out.size()) {
    // Compared only at the start of a line, so a title that contains "Pages:" further along does
    // not match.
    if (run.Out.compare(line, 6, "Pages:") == 0) {
      return std::atoi(run.Out.c_str() + line + 6);
    }
    const std::size_t end = run.Out.find('\n', line);
    line = end == std::string::npos ? run.Out.size() : end + 1;
  }
  return -1;
}

TPdfPageSize PdfPageSize(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  const TCommandOutput run = RunCommand("pdfinfo -f " + number + " -l " + number + " " +
                                        ShellQuoted(pdf) + " 2>/dev/null");
  TPdfPageSize size;
  // pdfinfo right-aligns the page number in four columns, so page 7 is sought as "Page", four
  // blanks, "7 size:". The min keeps the unsigned subtraction from wrapping for numbers of five
  // digits or more.
  const std::string label =
      "Page " + std::string(4 - std::min<std::size_t>(4, number.size()), ' ') + number + " size:";
  const std::size_t at = run.Out.find(label);
  if (run.Status != 0 || at == std::string::npos ||
      std::sscanf(run.Out.c_str() + at + label.size(), "%lf x %lf", &size.Width, &size.Height) !=
          2) {
    return {};
  }
  return size;
}

std::string PdfText(const std::string& pdf) {
  // The lone dash sends the text to standard output instead of a file beside the PDF.
  const TCommandOutput run = RunCommand("pdftotext " + ShellQuoted(pdf) + " - 2>/dev/null");
  return run.Status == 0 ? run.Out : "";
}

std::string PdfCatalogue(const std::string& pdf) {
  // qpdf also exits with a nonzero status for mere warnings, so those give an empty result as
  // well.
  const TCommandOutput check = RunCommand("qpdf --check " + ShellQuoted(pdf) + " >/dev/null 2>&1");
  if (check.Status != 0) {
    return {};
  }
  const TCommandOutput run =
      RunCommand("qpdf --show-object=trailer " + ShellQuoted(pdf) + " 2>/dev/null");
  const std::size_t root = run.Out.find("/Root ");
  if (run.Status != 0 || root == std::string::npos) {
    return {};
  }
  // Cuts out what lies between "/Root " and " R": "/Root 1 0 R" gives "1 0", of which the object
  // number "1" is passed on below.
  const std::string reference = run.Out.substr(root + 6, run.Out.find(" R", root) - root - 6);
  const TCommandOutput catalogue =
      RunCommand("qpdf --show-object=" + ShellQuoted(reference.substr(0, reference.find(' '))) +
                 " " + ShellQuoted(pdf) + " 2>/dev/null");
  return catalogue.Status == 0 ? catalogue.Out : "";
}
