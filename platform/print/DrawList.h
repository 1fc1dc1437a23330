#pragma once
// The drawing of a job as data: its operations and page breaks, replayed onto a surface,
// written as the trace's text lines, compared page by page. The recording target, the
// exporter's recorded jobs and the reversed pages are all kept as draw lists.

#include <string>
#include <vector>

#include "Surface.h"
#include "TextStyle.h"

// One operation as it reached paper, with the pen or font in force then.
struct TDrawOp {
  enum class TKind { Rectangle, Line, Text, Place };
  TKind Kind = TKind::Line;
  int X1 = 0;  // the text's corner for Text, the sheet's dot for Place
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  int PenWidth = 0;  // Rectangle and Line
  std::string Text;
  TTextStyle Style;  // Text
  bool operator==(const TDrawOp&) const = default;

  static TDrawOp Rectangle(int x1, int y1, int x2, int y2, int penWidth);
  static TDrawOp Line(int x1, int y1, int x2, int y2, int penWidth);
  static TDrawOp TextAt(int x, int y, const std::string& text, const TTextStyle& style);
  static TDrawOp PlaceAt(int x, int y);
  void DrawOn(TSurface& surface) const;
};

// A page's operations, in the order they were drawn.
using TDrawPage = std::vector<TDrawOp>;

// A job's pages; it begins with its first page, as a job does.
class TDrawList {
 public:
  TDrawList() : pages_(1) {}
  void NewPage() { pages_.emplace_back(); }
  void Add(TDrawOp op) { pages_.back().push_back(std::move(op)); }
  const std::vector<TDrawPage>& Pages() const { return pages_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Draws the pages in order onto a surface that is on its first page, a page break between
  // two; the surface is neither finished nor abandoned.
  void Replay(TSurface& surface) const;
  // The same, last page first.
  void ReplayReversed(TSurface& surface) const;
  bool operator==(const TDrawList&) const = default;

 private:
  std::vector<TDrawPage> pages_;
};

// Draws a page's operations onto a surface, which is on a fresh page.
void ReplayPage(const TDrawPage& page, TSurface& surface);

// The trace's text of one operation: integers in dots, texts in double quotes with \" and \\.
//   rect x1 y1 x2 y2 pen=N / line x1 y1 x2 y2 pen=N /
//   text x y angle=A height=H face="F" bk=opaque|transparent "T" / place x y
std::string TraceLine(const TDrawOp& op);
// A text in double quotes, its quotes and backslashes escaped.
std::string QuoteText(const std::string& text);

// A job's surface that appends what it receives to a draw list; what ending the job means
// (Finish, Abandon) is the subclass's.
class TDrawListSurface : public TSurface {
 public:
  explicit TDrawListSurface(TDrawList& list) : list_(list) {}
  void NewPage() override { list_.NewPage(); }
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override;
  void Place(int x, int y) override;

 private:
  TDrawList& list_;
};
