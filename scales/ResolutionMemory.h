#pragma once
// The resolution pairs the user confirmed, one per printer queue and resolution, kept in one
// small text file under $XDG_CONFIG_HOME/korvane/ (~/.config/korvane/ without it):
//   korvane-scales resolutions 1
//   QUEUE<TAB>DOTS PER INCH<TAB>HOR,VER          pairs in tenths, the latest confirmed last
// Written whole and atomically. A line it cannot read is kept as it is; a file of another
// kind or version is left alone (nothing is written to it) and reported once.

#include <QString>
#include <optional>
#include <string>
#include <vector>

struct TRememberedPair {
  std::string Queue;
  int DotsPerInch = 0;  // the queue's own dots when the pair was confirmed
  int Hor = 0;          // tenths of a dot per inch
  int Ver = 0;
};

class TResolutionMemory {
 public:
  // Reads the file in folder (the korvane folder of the configuration home when empty).
  explicit TResolutionMemory(QString folder = {});

  std::optional<TRememberedPair> Find(const std::string& queue, int dotsPerInch) const;
  // The pair confirmed last, of any queue.
  std::optional<TRememberedPair> Latest() const;
  // Remembers the pair for its queue and resolution and writes the file; false, with the
  // reason in Problem, when it could not be written or must be left alone.
  bool Remember(const TRememberedPair& pair);
  // Why the file was not read or written, for the user; empty when all is well. Taken once.
  QString TakeProblem();
  QString Path() const { return path_; }

 private:
  QString path_;
  std::vector<TRememberedPair> pairs_;
  std::vector<std::string> unread_;  // lines kept as they were
  bool foreign_ = false;
  QString problem_;
};
