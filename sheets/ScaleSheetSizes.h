#pragma once
// What the ring, the tape and the vernier each work out first for a job: the page's dots, the
// line weights, and the graduations' lengths for the scale's depth; and the graduations of a
// scale from its steps, each the length of its rank, whatever the shape they are laid on.

#include <vector>

#include "PageTiling.h"
#include "ScaleMarks.h"
#include "ScaleSettings.h"
#include "ScaleSteps.h"

// Lengths in millimetres.
struct TScaleSheetSizes {
  TPageDots Dots;
  TLineWeights Weights;
  TMarkLengths Lengths;  // the graduations', from the reading edge
};
// Fills in the part every scale sheet shares, for a scale of depth mm.
void SetUpScaleSheet(TScaleSheetSizes& sizes, const TTilePages& pages, long double depth);

// Every graduation from units first to last of the scale (ScaleSteps.h), a step apart: its value
// and rank as the scale counts them, and its two ends, which ends(units, length) gives as a pair
// of sheet dots for its rank's length, mm, from the reading edge.
template <typename Ends>
std::vector<TScaleMark> ScaleGraduations(const TScaleMarks& marks, const TScaleSteps& steps,
                                         const TMarkLengths& lengths, int first, int last,
                                         Ends ends) {
  std::vector<TScaleMark> graduations;
  for (int units = first; units <= last; units += steps.Step) {
    TScaleMark mark;
    mark.Value = UnitsValue(marks, steps, units);
    mark.Rank = UnitsRank(marks, steps, units);
    const auto [reading, inner] = ends(units, lengths.Of(mark.Rank));
    mark.Reading = reading;
    mark.Inner = inner;
    graduations.push_back(mark);
  }
  return graduations;
}
