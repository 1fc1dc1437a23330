/*
 * Computes where each degree's ray starts and ends on the four sheets, in page dots.
 * ProtractorRays walks a sheet's rays, first those ending on the right edge, then those ending on
 * the bottom one. End records exits in the job's edge tables and Start reads them on the following
 * sheets, so sheets must be walked in order, with End called for every ray.
 */
#include "ProtractorGeometry.h"

#include <cassert>
#include <cmath>

namespace {

// An offset beyond the frame's height means the crossing lies below the frame.
constexpr long double kFrameHeightInches = 10;

}  // namespace

ProtractorSizes MeasureProtractor(const std::string& horizontalText,
                                  const std::string& verticalText) {
  ProtractorSizes sizes;
  sizes.H = TextToExtended(horizontalText.c_str());
  sizes.V = TextToExtended(verticalText.c_str());
  sizes.WidthDots = sizes.H * 7.5L;
  sizes.HeightDots = sizes.V * 10;
  sizes.Right = Round(sizes.WidthDots + kProtractorFrameOffset);
  sizes.Bottom = Round(sizes.HeightDots + kProtractorFrameOffset);
  // At 600 dots per inch this gives 2.07, so Thin is 2, Medium 6 and Thick 14. Medium and Thick
  // are multiples of the rounded value, which keeps their ratio exact.
  sizes.Thin = Round(sizes.H * (1.0L / 290));
  sizes.Medium = 3 * sizes.Thin;
  sizes.Thick = 7 * sizes.Thin;
  sizes.InnerRadius = 3.75L;
  sizes.FontHeight = Round(sizes.V * 0.2L);
  sizes.LinePitch = Round(sizes.V * 0.25L);
  return sizes;
}

long double RayAngle(int degree) {
  return (degree * kPi) * (1.0L / 180);
}

long double Cotangent(long double angle) {
  return tanl(kPi / 2 - angle);  // kPi / 2 is exact: the nearest extended value of pi/2
}

// The right edge lies 7.5 inches from the centre on sheets 1 and 3 and 15 on sheets 2 and 4; the
// lower sheets subtract the 10 inches above them. Ray 45 gives 7.5, 15, -2.5 and 5, and a value
// outside 0 to 10 misses that frame's edge.
Real RightEdgeOffset(int sheet, int degree) {
  const long double tangent = tanl(RayAngle(degree));
  switch (sheet) {
    case 1:
      return 7.5L * tangent;
    case 2:
      return 15 * tangent;
    case 3:
      return 7.5L * tangent - 10;
    default:
      assert(sheet == 4 && "the protractor has sheets 1 to 4");
      return 15 * tangent - 10;
  }
}

long double BottomEdgeOffset(int sheet, int degree) {
  const long double cotangent = Cotangent(RayAngle(degree));
  switch (sheet) {
    case 1:
      return 10 * cotangent;
    case 2:
      // The result type is long double, so the Real conversion is what rounds the value to 40 bits
      // here.
      return Real(10 * cotangent - 7.5L);
    case 3:
      return Real(20 * cotangent);
    default:
      assert(sheet == 4 && "the protractor has sheets 1 to 4");
      return Real(20 * cotangent - 7.5L);
  }
}

DotPoint InnerPoint(const ProtractorSizes& sizes, int degree) {
  const long double angle = RayAngle(degree);
  return {Round(sizes.H * (sizes.InnerRadius * cosl(angle)) + kProtractorFrameOffset),
          Round(sizes.V * (sizes.InnerRadius * sinl(angle)) + kProtractorFrameOffset)};
}

ProtractorRays::ProtractorRays(ProtractorJob& job, int sheet) : job_(job), sheet_(sheet) {
  assert(sheet >= 1 && sheet <= kProtractorSheets && "the protractor has sheets 1 to 4");
}

bool ProtractorRays::Next() {
  if (finished_) {
    return false;
  }
  if (degree_ < 0) {
    // Sheets 3 and 4 take up the rays that sheets 1 and 2 sent through their bottom edges.
    degree_ = sheet_ <= 2 ? 0 : job_.secondRunStart_[sheet_ - 2];
    assert(degree_ >= 0 && "sheets 3 and 4 are walked after sheets 1 and 2");
    edge_ = TRayEdge::Right;
    offset_ = RightEdgeOffset(sheet_, degree_);
    return true;
  }
  const int next = degree_ + 1;
  if (edge_ == TRayEdge::Right) {
    if (next < kProtractorLastRay) {
      const Real crossing = RightEdgeOffset(sheet_, next);
      // A crossing at exactly 10 inches still counts as the right edge. Ray 90 is kept out above
      // because its tangent is enormous.
      if (!(crossing > kFrameHeightInches)) {
        degree_ = next;
        offset_ = crossing;
        return true;
      }
    }
    EnterSecondRun(next);
    return true;
  }
  // These sheets have the centre's vertical line as their left edge, so ray 90 is included.
  if (sheet_ == 1 || sheet_ == 3) {
    if (next > kProtractorLastRay) {
      finished_ = true;
      return false;
    }
    degree_ = next;
    offset_ = BottomEdgeOffset(sheet_, next);
    return true;
  }
  // Sheets 2 and 4 lie right of the centre: ray 90 never reaches them, and a crossing left of
  // their frame belongs to the sheet beside them.
  if (next >= kProtractorLastRay) {
    finished_ = true;
    return false;
  }
  const long double crossing = BottomEdgeOffset(sheet_, next);
  // On sheet 2, ray 53 crosses at about 0.04 inches and is kept; ray 54 gives about -0.23 and ends
  // the walk.
  if (crossing < 0) {
    finished_ = true;
    return false;
  }
  degree_ = next;
  offset_ = crossing;
  return true;
}

void ProtractorRays::EnterSecondRun(int degree) {
  edge_ = TRayEdge::Bottom;
  degree_ = degree;
  // Further copies of the sheet store the same degree again.
  job_.secondRunStart_[sheet_] = degree;
  offset_ = BottomEdgeOffset(sheet_, degree);
}

DotPoint ProtractorRays::Start() const {
  const ProtractorEdgeTables& edges = job_.edges_;
  switch (sheet_) {
    case 1:
      return InnerPoint(job_.sizes_, degree_);
    case 2:
      return {kProtractorFrameOffset, edges.Sheet1RightY[degree_]};
    case 3:
      return {edges.Sheet1BottomX[degree_], kProtractorFrameOffset};
    default:
      // Rays 34 to 53 enter sheet 4 through its top edge from sheet 2, and rays 54 to 69 through
      // its left edge from sheet 3. The edge a ray ends on therefore also tells which table holds
      // its start.
      return edge_ == TRayEdge::Right
                 ? DotPoint{edges.Sheet2BottomX[degree_], kProtractorFrameOffset}
                 : DotPoint{kProtractorFrameOffset, edges.Sheet3RightY[degree_]};
  }
}

DotPoint ProtractorRays::End() {
  const ProtractorSizes& sizes = job_.sizes_;
  ProtractorEdgeTables& edges = job_.edges_;
  if (edge_ == TRayEdge::Right) {
    const DotPoint end{sizes.Right, Round(sizes.V * offset_ + kProtractorFrameOffset)};
    // One coordinate is enough, since every frame begins at the same offset: the Y on sheet 1's
    // right edge is also the Y on sheet 2's left edge.
    if (sheet_ == 1) {
      edges.Sheet1RightY[degree_] = end.Y;
    } else if (sheet_ == 3) {
      edges.Sheet3RightY[degree_] = end.Y;
    }
    return end;
  }
  const DotPoint end{Round(sizes.H * offset_ + kProtractorFrameOffset), sizes.Bottom};
  if (sheet_ == 1) {
    edges.Sheet1BottomX[degree_] = end.X;
  } else if (sheet_ == 2) {
    edges.Sheet2BottomX[degree_] = end.X;
  }
  return end;
}
