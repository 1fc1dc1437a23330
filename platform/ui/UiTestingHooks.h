#pragma once
// What the window vocabulary offers its tests, and nothing else uses: a person's answers to the
// print dialog, a view of every form shown or hidden, and calls run from the message loop.

#include <functional>

#include "Dialogs.h"

class TForm;

namespace testing_hooks {

// Answers every print dialog in place of a person, before any dialog runner: gets the dialog's
// copies and collation to change, returns whether it was confirmed. An empty script restores
// the runner.
void SetPrintDialogScript(TPrintDialogRunner script);

// Observes every show and hide of every form, in order; empty stops observing.
void SetVisibilityObserver(std::function<void(TForm*, bool visible)> observer);

// Runs call from the message loop after the messages already waiting: the tests drive the
// running program this way.
void QueueCall(std::function<void()> call);

}  // namespace testing_hooks
