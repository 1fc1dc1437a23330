/*
 * Measures the sizes a job starts from, taking line weights from the horizontal resolution alone.
 */
#include "ScaleSheetSizes.h"

void SetUpScaleSheet(TScaleSheetSizes& sizes, const TTilePages& pages, long double depth) {
  sizes.Dots = MeasurePageDots(pages);
  sizes.Weights = MeasureLineWeights(pages.DotsPerInchHor);
  sizes.Lengths = MeasureMarkLengths(depth);
}
