// The initial altitude sheet on paper: each orientation's numbers inside their own strip, on
// the side of their reference point that their turn puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AltitudeGeometry.h"
#include "DAltitude.h"
#include "ForwardingSurface.h"
#include "ImageTarget.h"
#include "Printer.h"
#include "TestSession.h"

namespace {

constexpr int kDotsPerInch = 360;

// Passes every operation on but the texts, so that the lines alone can be told apart.
class WithoutTextTarget : public TPrintTarget {
 public:
  explicit WithoutTextTarget(TPrintTarget& inner) : inner_(inner) {}
  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    return std::make_unique<Surface>(inner_.StartJob(title));
  }

 private:
  class Surface : public TForwardingSurface {
   public:
    using TForwardingSurface::TForwardingSurface;
    void Text(int, int, const std::string&, const TTextStyle&) override {}
  };

  TPrintTarget& inner_;
};

TPageImage PrintInitialSheet(TPrintTarget& target, TImageTarget& pages) {
  Printer()->SetTarget(&target);
  frmAltitude->PrintAltitudeStrips();
  std::vector<TPageImage> printed = pages.TakePages();
  EXPECT_EQ(printed.size(), 1u);
  return std::move(printed.front());
}

// The box around the ink of the numbers alone, inclusive; empty when there is none.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool Empty() const { return left > right; }
};

Box NumberInk(const TPageImage& sheet, const TPageImage& lines, int x0, int y0, int x1, int y1) {
  Box box;
  for (int y = std::max(y0, 0); y < y1; ++y) {
    for (int x = std::max(x0, 0); x < x1; ++x) {
      if (sheet.Ink(x, y) && !lines.Ink(x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box;
}

TEST(AltitudePaper, NumbersLieInTheirOwnStripOnTheSideTheirTurnGives) {
  TestSession session;
  TImageTarget pages(kDotsPerInch, TPaper::A4);
  const TPageImage sheet = PrintInitialSheet(pages, pages);
  WithoutTextTarget withoutText(pages);
  const TPageImage lines = PrintInitialSheet(withoutText, pages);
  std::filesystem::create_directories("altitude-pictures");
  ASSERT_TRUE(sheet.SavePng("altitude-pictures/initial-sheet.png"));

  const AltitudeSizes sizes = MeasureAltitudeStrips(3607, 3615, 100, 1710);
  const int height = sizes.LabelHeight;
  const int slack = 2;  // dots of anti-aliasing and glyph overhang
  // Strip 1 holds the copy turned to 2700, strip 2 the upright one, 3 the 900, 4 the 1800.
  const int stripOfCopy[4] = {2, 1, 3, 4};
  for (int degree = 0; degree <= kAltitudeLastDegree; degree += 10) {
    const auto labels = DegreeLabels(sizes, degree);
    // Five degrees either side of the graduation hold its numbers and no others.
    const int top = GraduationY(sizes, degree - 5);
    const int bottom = GraduationY(sizes, degree + 5);
    for (int copy = 0; copy < 4; ++copy) {
      SCOPED_TRACE("degree " + std::to_string(degree) + ", angle " +
                   std::to_string(labels[copy].Angle));
      const int strip = stripOfCopy[copy];
      const int left = StripEdgeX(sizes, strip - 1);
      const int right = StripEdgeX(sizes, strip);
      const Box ink = NumberInk(sheet, lines, left + 1, top, right, bottom);
      ASSERT_FALSE(ink.Empty()) << "no number in strip " << strip;
      // Clear of the strip's edges: a number that ran over one would touch it.
      EXPECT_GT(ink.left, left + 1);
      EXPECT_LT(ink.right, right - 1);
      const int x = labels[copy].X;
      const int y = labels[copy].Y;
      switch (labels[copy].Angle) {
        case 0:  // below and to the right
          EXPECT_GE(ink.left, x - slack);
          EXPECT_GE(ink.top, y - slack);
          EXPECT_LE(ink.bottom, y + height + slack);
          break;
        case 2700:  // to the left, reading down
          EXPECT_LE(ink.right, x + slack);
          EXPECT_GE(ink.left, x - height - slack);
          EXPECT_GE(ink.top, y - slack);
          break;
        case 900:  // to the right, reading up
          EXPECT_GE(ink.left, x - slack);
          EXPECT_LE(ink.right, x + height + slack);
          EXPECT_LE(ink.bottom, y + slack);
          break;
        case 1800:  // above, reading right to left
          EXPECT_LE(ink.right, x + slack);
          EXPECT_LE(ink.bottom, y + slack);
          EXPECT_GE(ink.top, y - height - slack);
          break;
        default:
          ADD_FAILURE() << "unexpected angle";
      }
    }
  }
}

}  // namespace
