#pragma once
// One print command at a time.

// Held by a print command while it runs; a second command meanwhile is refused.
class TPrintCommandScope {
 public:
  TPrintCommandScope();
  ~TPrintCommandScope();
  TPrintCommandScope(const TPrintCommandScope&) = delete;
  TPrintCommandScope& operator=(const TPrintCommandScope&) = delete;
  bool Acquired() const { return acquired_; }
  static bool Busy();

 private:
  bool acquired_;
};
