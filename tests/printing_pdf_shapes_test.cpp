// Lines and rectangles drawn into a PDF document cover the same dots as on a picture: the pen
// centred, the end dot left out, later shapes over earlier ones, each page's shapes on it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExporterRuns.h"
#include "PdfDocumentTarget.h"
#include "TestSession.h"

namespace {

struct Dot {
  int x, y;
};

struct ShapeCase {
  const char* name;
  std::function<void(TSurface&)> draw;
  std::vector<Dot> ink, paper;
};

// Rendered at the document's own grid, one pixel is one dot.
constexpr int kDotsPerInch = 100;

const ShapeCase kShapeCases[] = {
    {"rightwards, four dots across, the extra one before the line",
     [](TSurface& s) { s.Line(100, 50, 110, 50, 4); },
     {{100, 48}, {109, 51}},
     {{99, 50}, {110, 50}, {105, 47}, {105, 52}}},
    {"upwards, seven dots across",
     [](TSurface& s) { s.Line(50, 120, 50, 100, 7); },
     {{47, 120}, {53, 101}},
     {{50, 100}, {50, 121}, {46, 110}, {54, 110}}},
    {"diagonal, one dot: first dot in, end dot out",
     [](TSurface& s) { s.Line(100, 100, 200, 200, 1); },
     {{100, 100}, {150, 150}, {199, 199}},
     {{200, 200}, {99, 99}, {150, 153}, {153, 150}}},
    {"steep and wide: five dots across, centred, ends square to the line",
     [](TSurface& s) { s.Line(300, 100, 320, 300, 5); },
     {{308, 200}, {312, 200}, {300, 101}, {319, 298}},
     {{306, 200}, {314, 200}, {300, 97}, {320, 302}}},
    {"several widths on one page",
     [](TSurface& s) {
       s.Line(100, 300, 300, 400, 3);
       s.Line(100, 400, 300, 300, 9);
       s.Line(100, 500, 300, 520, 3);
     },
     {{200, 350}, {200, 346}, {200, 354}, {200, 510}},
     {{200, 343}, {200, 357}, {200, 507}, {200, 513}}},
    {"a rectangle papers over a line drawn before it",
     [](TSurface& s) {
       s.Line(100, 100, 300, 300, 5);
       s.Rectangle(150, 150, 250, 250, 2);
     },
     {{120, 120}, {150, 200}, {280, 280}},
     {{200, 200}, {170, 170}, {230, 230}}},
    {"a line drawn after a rectangle crosses its inside",
     [](TSurface& s) {
       s.Rectangle(150, 150, 250, 250, 2);
       s.Line(100, 100, 300, 300, 5);
     },
     {{200, 200}, {170, 170}, {120, 120}},
     {{200, 170}, {170, 200}}},
};

TEST(PdfShapes, CoverTheDotsOfThePictureSurface) {
  const TestSession session;  // the Qt application that fonts and painters need
  for (const ShapeCase& test : kShapeCases) {
    SCOPED_TRACE(test.name);
    const TScratchFolder folder;
    const std::string path = folder.File("shapes.pdf");
    TPdfDocumentTarget target(path, kDotsPerInch, TPaper::A4);
    std::unique_ptr<TSurface> job = target.StartJob("Shapes");
    test.draw(*job);
    job->Finish();
    target.Close();
    const TGreyPicture page = RenderPdfPage(path, 1, kDotsPerInch);
    ASSERT_GT(page.Width, 0);
    for (const Dot& dot : test.ink) {
      EXPECT_TRUE(page.Ink(dot.x, dot.y)) << "no ink at " << dot.x << "," << dot.y;
    }
    for (const Dot& dot : test.paper) {
      EXPECT_FALSE(page.Ink(dot.x, dot.y)) << "ink at " << dot.x << "," << dot.y;
    }
  }
}

// What a job draws before it turns the page stays on that page.
TEST(PdfShapes, EachPageKeepsTheShapesDrawnOnIt) {
  const TestSession session;
  const TScratchFolder folder;
  const std::string path = folder.File("pages.pdf");
  TPdfDocumentTarget target(path, kDotsPerInch, TPaper::A4);
  std::unique_ptr<TSurface> job = target.StartJob("Pages");
  job->Line(100, 100, 300, 200, 3);
  job->NewPage();
  job->Line(100, 400, 300, 500, 7);
  job->Finish();
  std::unique_ptr<TSurface> next = target.StartJob("Next");
  next->Line(500, 100, 700, 150, 5);
  next->Finish();
  target.Close();
  ASSERT_EQ(PdfPageCount(path), 3);
  // The middle dot of each line, on its own page alone.
  const Dot middles[] = {{200, 150}, {200, 450}, {600, 125}};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const TGreyPicture picture = RenderPdfPage(path, page, kDotsPerInch);
    ASSERT_GT(picture.Width, 0);
    for (int line = 1; line <= 3; ++line) {
      const Dot& middle = middles[line - 1];
      EXPECT_EQ(picture.Ink(middle.x, middle.y), line == page) << "line " << line;
    }
  }
}

}  // namespace
