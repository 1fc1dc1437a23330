#pragma once
// What the window vocabulary's tests drive it with: a view of every form shown or hidden, and
// calls run from the message loop. (Tests answer the print dialog through SetPrintDialogRunner,
// Dialogs.h.) Both go through the window system that the headless session installs over Qt's.

#include <functional>
#include <memory>

#include "Dialogs.h"

class TForm;
class TWindowSystem;

namespace testing_hooks {

// Observes every show and hide of every form, in order; empty stops observing.
void SetVisibilityObserver(std::function<void(TForm*, bool visible)> observer);

// Runs call from the message loop after the messages already waiting: the tests drive the
// running program this way.
void QueueCall(std::function<void()> call);

}  // namespace testing_hooks

// The window system the hooks work through: passes everything on to the real one and tells the
// visibility observer of every form shown or hidden.
std::unique_ptr<TWindowSystem> ObservedWindowSystem(TWindowSystem& real);
