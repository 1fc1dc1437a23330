#include "SignalCleanup.h"

#include <signal.h>
#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "PrinterError.h"

namespace {

// A PNG set of 999 protractors has 3996 pages; the registry holds that with room to spare.
constexpr int kSlots = 16384;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

enum TSlotState : int { kFree, kBusy, kArmed };

struct TSlot {
  std::atomic<int> state{kFree};
  std::atomic<char*> path{nullptr};
};

TSlot slots[kSlots];
std::atomic<int> usedSlots{0};  // no slot at or past this index was ever used
std::mutex installing;
bool installed = false;

// kIdle, kPlacing (files are being renamed into place) or kDying (a handler is removing files).
enum TPhase : int { kIdle, kPlacing, kDying };
std::atomic<int> phase{kIdle};
std::atomic<int> holds{0};
std::atomic<int> pendingSignal{0};

void RemoveRegistered() noexcept {
  const int used = usedSlots.load();
  for (int i = 0; i < used; ++i) {
    if (slots[i].state.load() == kArmed) {
      const char* path = slots[i].path.load();
      if (path != nullptr) {
        unlink(path);
      }
    }
  }
}

[[noreturn]] void DieOf(int signal) noexcept {
  RemoveRegistered();
  ::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

void OnSignal(int signal) {
  int expected = kIdle;
  if (phase.compare_exchange_strong(expected, kDying) || expected == kDying) {
    DieOf(signal);
  }
  // Files are being put in place: the holder ends the process when they all are.
  pendingSignal.store(signal);
}

void Install() {
  const std::lock_guard<std::mutex> lock(installing);
  if (installed) {
    return;
  }
  installed = true;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  // A signal held while files are placed returns to the interrupted call, which carries on.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) {
    sigaddset(&action.sa_mask, signal);
  }
  for (const int signal : kSignals) {
    struct sigaction old = {};
    sigaction(signal, nullptr, &old);
    if (old.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
}

}  // namespace

int RegisterTemporary(const std::string& path) {
  Install();
  char* copy = strdup(path.c_str());
  if (copy == nullptr) {
    throw EPrinterError("Out of memory.");
  }
  for (int i = 0; i < kSlots; ++i) {
    int expected = kFree;
    if (slots[i].state.compare_exchange_strong(expected, kBusy)) {
      slots[i].path.store(copy);
      int used = usedSlots.load();
      while (used <= i && !usedSlots.compare_exchange_weak(used, i + 1)) {
      }
      slots[i].state.store(kArmed);
      return i;
    }
  }
  std::free(copy);
  throw EPrinterError("Too many temporary files at once.");
}

void UnregisterTemporary(int slot) noexcept {
  if (slot < 0 || slot >= kSlots) {
    return;
  }
  slots[slot].state.store(kBusy);
  // A handler that has begun may still be reading the path: then it is never freed.
  char* path = slots[slot].path.exchange(nullptr);
  if (phase.load() != kDying) {
    std::free(path);
  }
  slots[slot].state.store(kFree);
}

TSignalsHeld::TSignalsHeld() {
  Install();
  if (holds.fetch_add(1) > 0) {
    return;
  }
  int expected = kIdle;
  while (!phase.compare_exchange_strong(expected, kPlacing)) {
    // A handler is removing the files and will end the process.
    expected = kIdle;
    pause();
  }
}

TSignalsHeld::~TSignalsHeld() {
  if (holds.fetch_sub(1) > 1) {
    return;
  }
  phase.store(kIdle);
  const int signal = pendingSignal.exchange(0);
  if (signal != 0) {
    int expected = kIdle;
    if (phase.compare_exchange_strong(expected, kDying) || expected == kDying) {
      DieOf(signal);
    }
  }
}
