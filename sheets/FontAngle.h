#pragma once
// Turning the printer canvas's font.

#include <cstdint>

#include "Printer.h"

// Replaces the canvas font by one equal to it in every attribute but the escapement, which
// becomes Angle (tenths of a degree, anticlockwise).
void SetFontAngle(TCanvas* Canvas, std::uint16_t Angle);
