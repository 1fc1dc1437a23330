/*
 * One process-wide flag admits the first scope; a scope made meanwhile is not acquired and leaves
 * the flag alone when it ends.
 */
#include "PrintCommandScope.h"

namespace {

bool g_commandRunning = false;

}  // namespace

TPrintCommandScope::TPrintCommandScope() : acquired_(!g_commandRunning) {
  if (acquired_) {
    g_commandRunning = true;
  }
}

TPrintCommandScope::~TPrintCommandScope() {
  if (acquired_) {
    g_commandRunning = false;
  }
}

bool TPrintCommandScope::Busy() {
  return g_commandRunning;
}
