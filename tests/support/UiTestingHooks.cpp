/*
 * Wraps the real window system in one that forwards each call and also reports visibility changes
 * to an observer. The observer is shared by the whole process, so it can be set before or after
 * the wrapper is made, and a new one replaces the old.
 */
#include "UiTestingHooks.h"

#include <string>
#include <utility>

#include "ControlView.h"
#include "WindowSystem.h"

namespace {

// A local static is built on first use, so it is ready whatever the order in which other globals
// are initialised.
std::function<void(TForm*, bool)>& VisibilityObserver() {
  static std::function<void(TForm*, bool)> observer;
  return observer;
}

class TObservedWindowSystem : public TWindowSystem {
 public:
  explicit TObservedWindowSystem(TWindowSystem& real) : real_(real) {}
  std::unique_ptr<TControlView> MakeView(TControl& control) override {
    return real_.MakeView(control);
  }
  int Run(TForm& mainForm, std::function<void()> whenShown) override {
    return real_.Run(mainForm, std::move(whenShown));
  }
  void Exit(int code) override { real_.Exit(code); }
  void ProcessMessages() override { real_.ProcessMessages(); }
  void ShowError(const std::string& message) override { real_.ShowError(message); }
  void QueueCall(std::function<void()> call) override { real_.QueueCall(std::move(call)); }
  void VisibilityChanged(TForm& form, bool visible) override {
    // The real system goes first, so the observer runs after it has handled the change.
    real_.VisibilityChanged(form, visible);
    if (VisibilityObserver()) {
      VisibilityObserver()(&form, visible);
    }
  }

 private:
  // Not owned: the real system must outlive this wrapper.
  TWindowSystem& real_;
};

}  // namespace

void testing_hooks::SetVisibilityObserver(std::function<void(TForm*, bool)> observer) {
  VisibilityObserver() = std::move(observer);
}

void testing_hooks::QueueCall(std::function<void()> call) {
  // Without a window system the call is dropped, not run at once.
  if (WindowSystem() != nullptr) {
    WindowSystem()->QueueCall(std::move(call));
  }
}

std::unique_ptr<TWindowSystem> ObservedWindowSystem(TWindowSystem& real) {
  return std::make_unique<TObservedWindowSystem>(real);
}
