#pragma once
// Internal to the platform: the font of a text style on a particular paint device.

#include <QFont>

#include "Surface.h"

class QPaintDevice;

// The style's face (mapped to an installed one) at its height in the device's pixels (dots):
// a positive height is the cell height (ascent plus descent), a negative one the character
// height. The escapement is not part of the font; the painter turns the text.
QFont PrinterFont(const TTextStyle& style, QPaintDevice& device);
