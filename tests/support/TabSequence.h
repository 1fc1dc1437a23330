#pragma once
// Where the Tab key goes in a window on screen.

#include <vector>

class TControl;
class TForm;

// The controls that the Tab key visits on screen, in order, starting from the one that has the
// focus when the window first opens: the first in tab order. None without a window system.
std::vector<TControl*> TabSequence(TForm& form);
