/*
 * Holds the current window system without owning it; null until one is set.
 */
#include "WindowSystem.h"

namespace {

TWindowSystem* g_windowSystem = nullptr;

}  // namespace

TWindowSystem* WindowSystem() {
  return g_windowSystem;
}

void SetWindowSystem(TWindowSystem* system) {
  g_windowSystem = system;
}
