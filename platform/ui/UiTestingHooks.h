#pragma once
// What the window vocabulary offers its tests, and nothing else uses: a view of every form shown
// or hidden, and calls run from the message loop. (Tests answer the print dialog through
// SetPrintDialogRunner, Dialogs.h.)

#include <functional>

#include "Dialogs.h"

class TForm;

namespace testing_hooks {

// Observes every show and hide of every form, in order; empty stops observing.
void SetVisibilityObserver(std::function<void(TForm*, bool visible)> observer);

// Runs call from the message loop after the messages already waiting: the tests drive the
// running program this way.
void QueueCall(std::function<void()> call);

}  // namespace testing_hooks
