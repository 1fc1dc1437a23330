#pragma once
// The frame of the three print commands: one command at a time, the dialog first.

#include <functional>

// Refuses a second command while one runs; runs the dialog; on confirmation calls print with
// the copies and collation asked for.
void RunPrintCommand(const std::function<void(int copies, bool collate)>& print);
