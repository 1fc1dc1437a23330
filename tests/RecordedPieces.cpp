/*
 * Replays a trace line by line, with the last page and its last piece as the current ones. A job
 * or page line opens a page, a place line opens a piece on it, and the drawing lines that follow
 * belong to that piece, so the order of the lines carries the structure.
 */
#include "RecordedPieces.h"

#include <gtest/gtest.h>

#include <sstream>

std::vector<TRecordedPage> ReadPieces(const std::vector<std::string>& lines) {
  std::vector<TRecordedPage> pages;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "job") {
      EXPECT_TRUE(pages.empty()) << "a second job";
      pages.emplace_back();
    } else if (kind == "page") {
      pages.emplace_back();
    } else if (kind == "end") {
      continue;
    } else if (pages.empty()) {
      ADD_FAILURE() << "outside a job: " << line;
    } else if (kind == "place") {
      TRecordedPiece piece;
      words >> piece.PlaceX >> piece.PlaceY;
      pages.back().Pieces.push_back(piece);
    } else if (kind == "line" || kind == "text" || kind == "rect") {
      // Counted before the check for a piece, so pages without any still show how much was drawn.
      ++pages.back().Operations;
      if (pages.back().Pieces.empty()) {
        continue;
      }
      TRecordedPiece& piece = pages.back().Pieces.back();
      if (kind == "line") {
        TTraceLine traced;
        std::string pen;
        words >> traced.X1 >> traced.Y1 >> traced.X2 >> traced.Y2 >> pen;
        traced.Pen = std::stoi(pen.substr(4));
        // With the piece at 100, an x of 20 becomes 120 on the sheet.
        traced.X1 += piece.PlaceX;
        traced.X2 += piece.PlaceX;
        traced.Y1 += piece.PlaceY;
        traced.Y2 += piece.PlaceY;
        piece.Lines.push_back(traced);
      } else if (kind == "text") {
        // Drops the space but keeps the opening quote.
        piece.Texts.push_back(line.substr(line.rfind(" \"") + 1));
      }
    } else {
      ADD_FAILURE() << "unexpected line: " << line;
    }
  }
  return pages;
}
