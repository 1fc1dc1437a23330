#pragma once
// Top-level windows that the X server has destroyed under the program (xdotool windowclose, a
// window manager that crashed holding them): Qt takes no notice, and keeps a window that is no
// longer on screen, nor can ever be again.

#include <QWidget>
#include <functional>

// From the first call on, calls handler with each top-level widget whose window was destroyed
// from outside, and whether it was shown then, once its native window has been let go (the next
// show makes a new one). Only on X11; elsewhere nothing happens.
void WatchDestroyedWindows(std::function<void(QWidget&, bool shown)> handler);
