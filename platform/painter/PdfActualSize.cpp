#include "PdfActualSize.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr char kPreference[] = "/ViewerPreferences << /PrintScaling /None >>";

bool IsSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The whole number that follows key in text from at on, as its digits; empty if none.
std::string NumberAfter(std::string_view text, std::string_view key, std::size_t at = 0) {
  const std::size_t found = text.find(key, at);
  if (found == std::string_view::npos) {
    return {};
  }
  std::size_t from = found + key.size();
  while (from < text.size() && IsSpace(text[from])) {
    ++from;
  }
  std::size_t to = from;
  while (to < text.size() && text[to] >= '0' && text[to] <= '9') {
    ++to;
  }
  return std::string(text.substr(from, to - from));
}

// "2 0 R" after key: the object's number and generation; false if there is none.
bool ReferenceAfter(std::string_view text, std::string_view key, std::string& number,
                    std::string& generation) {
  const std::size_t found = text.find(key);
  if (found == std::string_view::npos) {
    return false;
  }
  number = NumberAfter(text, key, found);
  const std::size_t after = text.find(number, found + key.size()) + number.size();
  generation = NumberAfter(text, "", after);
  return !number.empty() && !generation.empty();
}

}  // namespace

std::string ActualSizeUpdate(const std::string& pdf) {
  const std::string_view document(pdf);
  const std::size_t trailer = document.rfind("trailer");
  const std::size_t start = document.rfind("startxref");
  if (trailer == std::string_view::npos || start == std::string_view::npos || start < trailer) {
    return {};
  }
  const std::string_view dictionary = document.substr(trailer, start - trailer);
  const std::string previous = NumberAfter(document, "startxref", start);
  const std::string size = NumberAfter(dictionary, "/Size");
  std::string root;
  std::string generation;
  // A document updated already is left as it is: its trailer's chain is its own.
  if (previous.empty() || size.empty() || dictionary.find("/Prev") != std::string_view::npos ||
      !ReferenceAfter(dictionary, "/Root", root, generation)) {
    return {};
  }
  // The catalogue as written last: its dictionary between "N G obj" and "endobj".
  const std::string opening = "\n" + root + " " + generation + " obj";
  const std::size_t object = document.rfind(opening, trailer);
  if (object == std::string_view::npos) {
    return {};
  }
  const std::size_t open = document.find("<<", object);
  const std::size_t end = document.find("endobj", object);
  if (open == std::string_view::npos || end == std::string_view::npos || open > end) {
    return {};
  }
  const std::size_t close = document.rfind(">>", end);
  if (close == std::string_view::npos || close < open) {
    return {};
  }
  const std::string_view entries = document.substr(open + 2, close - open - 2);
  if (entries.find("/ViewerPreferences") != std::string_view::npos) {
    return {};  // the document says how it is to be printed already
  }
  // The update: the catalogue again with the preference, its place in a cross-reference section
  // of its own, and a trailer that leads back to the document's.
  std::string update = pdf.empty() || pdf.back() == '\n' ? "" : "\n";
  const std::size_t offset = pdf.size() + update.size();
  update +=
      root + " " + generation + " obj\n<<" + std::string(entries) + kPreference + "\n>>\nendobj\n";
  const std::size_t xref = pdf.size() + update.size();
  char entry[32];
  std::snprintf(entry, sizeof entry, "%010zu %05d n \n", offset, std::stoi(generation));
  update += "xref\n" + root + " 1\n" + entry;
  // The trailer's other entries (/Info, /ID) are the document's, kept as they were.
  std::string others(dictionary.substr(dictionary.find("<<") + 2));
  others = others.substr(0, others.rfind(">>"));
  update += "trailer\n<<" + others + "/Prev " + previous + "\n>>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
  return update;
}
