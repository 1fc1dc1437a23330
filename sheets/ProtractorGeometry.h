#pragma once
// The protractor's dots from plain numbers: the sizes of one job, the rays of each sheet and the
// edge tables that carry a ray from one sheet to the next.
//
// The quarter plane of 15 by 20 inches is cut into four frames of 7.5 by 10 inches:
//   sheet 1 top left (the centre at its top-left corner), sheet 2 right of it,
//   sheet 3 below sheet 1, sheet 4 below sheet 2.

#include <array>
#include <string>

#include "Real.h"

inline constexpr int kProtractorSheets = 4;
inline constexpr int kProtractorLastRay = 90;  // degrees; one ray for every whole degree from 0
// The frame's top-left corner on every sheet, dots on each axis whatever the resolution.
inline constexpr int kProtractorFrameOffset = 50;

struct DotPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const DotPoint&) const = default;
};

// The quantities worked out once per job from the resolution pair.
struct ProtractorSizes {
  Real H;  // dots per inch
  Real V;
  Real WidthDots;    // the frame, 7.5 in across
  Real HeightDots;   // and 10 in down
  Real InnerRadius;  // inches: where the rays begin
  int Right = 0;     // the frame's right and bottom edges, dots; its left and top edges are at 50
  int Bottom = 0;
  int Thin = 0;  // line weights, dots
  int Medium = 0;
  int Thick = 0;
  int FontHeight = 0;  // the credit lines, dots
  int LinePitch = 0;
};

// The sizes for the resolution texts of the window, leading blanks allowed.
ProtractorSizes MeasureProtractor(const std::string& horizontalText,
                                  const std::string& verticalText);

// Ray i leaves the centre i degrees below the x axis; radians, extended.
long double RayAngle(int degree);
// tan(pi/2 - angle), never 1/tan(angle), so that ray 90 comes out within 1e-18 of zero.
long double Cotangent(long double angle);

// The edge a run of rays ends on.
enum class TRayEdge { Right, Bottom };

// Inches from the sheet's top edge down to where the ray meets its right edge.
Real RightEdgeOffset(int sheet, int degree);
// Inches from the sheet's left edge across to where the ray meets its bottom edge; stored,
// except on sheet 1, where it stays extended.
long double BottomEdgeOffset(int sheet, int degree);

// Where ray i begins on sheet 1, at the inner radius.
DotPoint InnerPoint(const ProtractorSizes& sizes, int degree);

// For the rays that leave a sheet through an edge, the dot along that edge, by degree.
struct ProtractorEdgeTables {
  std::array<int, kProtractorLastRay + 1> Sheet1RightY{};
  std::array<int, kProtractorLastRay + 1> Sheet1BottomX{};
  std::array<int, kProtractorLastRay + 1> Sheet2BottomX{};
  std::array<int, kProtractorLastRay + 1> Sheet3RightY{};
};

// The state of one job: its sizes, its edge tables (cleared when the job is made) and where
// the sheets' second runs began, from which sheets 3 and 4 start.
class ProtractorJob {
 public:
  explicit ProtractorJob(const ProtractorSizes& sizes) : sizes_(sizes) {}
  const ProtractorSizes& Sizes() const { return sizes_; }
  const ProtractorEdgeTables& Edges() const { return edges_; }

 private:
  friend class ProtractorRays;
  ProtractorSizes sizes_;
  ProtractorEdgeTables edges_;
  int secondRunStart_[kProtractorSheets + 1] = {-1, -1, -1, -1, -1};
};

// Walks the rays of one copy of a sheet in drawing order: a first run that ends on the right
// edge, then a second run that ends on the bottom edge. Sheets 3 and 4 can be walked only after
// sheets 1 and 2, whose ends they start from.
class ProtractorRays {
 public:
  ProtractorRays(ProtractorJob& job, int sheet);
  // Moves to the next ray; false when the sheet has no more.
  bool Next();
  int Degree() const { return degree_; }
  TRayEdge Edge() const { return edge_; }
  DotPoint Start() const;
  // The ray's end; on a sheet that records it, it is written into the edge table.
  DotPoint End();

 private:
  void EnterSecondRun(int degree);

  ProtractorJob& job_;
  int sheet_;
  int degree_ = -1;
  TRayEdge edge_ = TRayEdge::Right;
  bool finished_ = false;
  long double offset_ = 0.0L;  // inches along the edge the ray ends on
};
