#pragma once
// Each setting's range and start value, in the tenths its scroll bar counts: the windows are
// built from them and the exporter checks its options against them.

struct TTenthsRange {
  int Lowest = 0;
  int Highest = 0;
  int Start = 0;
};

// Tenths of a dot per inch.
inline constexpr TTenthsRange kDotsPerInchHorRange{2000, 32000, 3607};
inline constexpr TTenthsRange kDotsPerInchVerRange{2000, 32000, 3615};
// Tenths of a millimetre.
inline constexpr TTenthsRange kStripWidthRange{70, 400, 100};
inline constexpr TTenthsRange kStripLengthRange{700, 2400, 1710};
// "All thick" is offered for strips of this length and longer (tenths of a millimetre).
inline constexpr int kShortestThickStrip = 1200;
