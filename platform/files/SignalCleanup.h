#pragma once
// Temporary files that SIGINT, SIGTERM and SIGHUP must not leave behind. The first registration
// installs handlers that remove every registered file and then end the process with the signal's
// own status; a signal the caller ignores stays ignored. The handlers only use async-signal-safe
// calls and read the registry without locks, so a signal may arrive on any thread at any time.

#include <string>

// Registers path for removal on a signal; returns its slot for UnregisterTemporary. Raises
// EPrinterError when the registry is full.
int RegisterTemporary(const std::string& path);
// The file was removed or put in place: a signal leaves it alone from now on.
void UnregisterTemporary(int slot) noexcept;

// While one lives, a signal waits: files are being put in place, and a set is either wholly
// placed or not at all; or a temporary file is being made and registered. The signal takes
// effect when the last one ends.
class TSignalsHeld {
 public:
  TSignalsHeld();
  ~TSignalsHeld();
  TSignalsHeld(const TSignalsHeld&) = delete;
  TSignalsHeld& operator=(const TSignalsHeld&) = delete;
};

// A registration for as long as it lives.
class TRemovedOnSignal {
 public:
  explicit TRemovedOnSignal(const std::string& path) : slot_(RegisterTemporary(path)) {}
  ~TRemovedOnSignal() { UnregisterTemporary(slot_); }
  TRemovedOnSignal(const TRemovedOnSignal&) = delete;
  TRemovedOnSignal& operator=(const TRemovedOnSignal&) = delete;

 private:
  int slot_;
};
