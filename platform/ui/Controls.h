#pragma once
// Our own small control vocabulary, every control a window declares. Positions are design
// pixels in the parent's client area.

#include "Button.h"
#include "Control.h"
#include "Edit.h"
#include "Label.h"
#include "Panel.h"
#include "RadioButton.h"
#include "ScrollBar.h"
