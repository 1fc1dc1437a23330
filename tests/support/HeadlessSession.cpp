/*
 * Starts the program's platform on Qt's offscreen plugin and puts an observing window system in
 * place of its own. The environment is set first, because Qt reads it while starting.
 * ProcessSession uses its name argument only when no shared session exists.
 */
#include "HeadlessSession.h"

#include <cstdlib>
#include <utility>

#include "PlatformSession.h"
#include "UiTestingHooks.h"
#include "WindowSystem.h"

THeadlessSession::THeadlessSession(std::string programName) : name_(std::move(programName)) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  // Points into name_, which must stay unchanged while Qt may read its arguments.
  argv_[0] = name_.data();
  platform_ = std::make_unique<TPlatformSession>(argc_, argv_);
  if (WindowSystem() != nullptr) {
    observed_ = ObservedWindowSystem(*WindowSystem());
    SetWindowSystem(observed_.get());
  }
}

THeadlessSession::~THeadlessSession() = default;

bool THeadlessSession::Ok() const {
  return platform_->Ok();
}

namespace {

std::unique_ptr<THeadlessSession>& Shared() {
  static std::unique_ptr<THeadlessSession> session;
  return session;
}

}  // namespace

THeadlessSession& ProcessSession(const std::string& programName) {
  if (Shared() == nullptr) {
    Shared() = std::make_unique<THeadlessSession>(programName);
  }
  return *Shared();
}

void EndProcessSession() {
  Shared().reset();
}
