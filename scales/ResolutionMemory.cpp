/*
 * Keeps confirmed resolution pairs in memory and in a small text file. The constructor reads the
 * file once, sorting its lines into pairs and unreadable text; lookups then work on memory alone,
 * and Remember rewrites the whole file from both lists. The order of the pairs carries meaning,
 * since the last one is the latest confirmed. A file that can't be opened or has another first
 * line sets a flag that stops writing for the object's lifetime. Failures leave a message that the
 * caller collects with TakeProblem.
 */
#include "ResolutionMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

#include "SettingRanges.h"

namespace {

// Compared exactly with the file's first line, so changing this text makes existing files foreign
// and stops writing to them.
constexpr char kVersionLine[] = "korvane-scales resolutions 1";
constexpr char kFileName[] = "scales-resolutions";
constexpr int kLowestTenths = kDotsPerInchHorRange.Lowest;
constexpr int kHighestTenths = kDotsPerInchHorRange.Highest;
// ReadLine checks both numbers of a pair against the horizontal limits, which holds only while the
// vertical ones are equal.
static_assert(kDotsPerInchVerRange.Lowest == kLowestTenths &&
              kDotsPerInchVerRange.Highest == kHighestTenths);

QString ConfigurationFolder() {
  QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative path is ignored like a missing one, as the XDG base directory rules ask.
  if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
    home = QDir::homePath() + QStringLiteral("/.config");
  }
  return home + QStringLiteral("/korvane");
}

bool ReadWhole(const QString& text, int lowest, int highest, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= lowest && value <= highest;
}

// Splits a line at its tabs and the last field at its comma: the fields lp, 600 and 5990,6010
// stand for 599.0 by 601.0 dots an inch on a 600 dot queue. A wrong count of fields, an empty
// queue name or a number out of range refuses the whole line.
std::optional<TRememberedPair> ReadLine(const QString& line) {
  const QStringList fields = line.split(QLatin1Char('\t'));
  if (fields.size() != 3 || fields[0].isEmpty()) {
    return std::nullopt;
  }
  const QStringList pair = fields[2].split(QLatin1Char(','));
  TRememberedPair read;
  read.Queue = fields[0].toStdString();
  if (pair.size() != 2 || !ReadWhole(fields[1], 1, 100000, read.DotsPerInch) ||
      !ReadWhole(pair[0], kLowestTenths, kHighestTenths, read.Hor) ||
      !ReadWhole(pair[1], kLowestTenths, kHighestTenths, read.Ver)) {
    return std::nullopt;
  }
  return read;
}

}  // namespace

TResolutionMemory::TResolutionMemory(QString folder) {
  path_ = (folder.isEmpty() ? ConfigurationFolder() : folder) + QLatin1Char('/') +
          QLatin1String(kFileName);
  QFile file(path_);
  // A file that doesn't exist yet is no problem: the memory starts empty and Remember may create
  // it.
  if (!file.exists()) {
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    // Marked foreign so that a later Remember can't replace contents that were never read.
    foreign_ = true;
    problem_ = QObject::tr("The remembered resolutions in %1 could not be read: %2")
                   .arg(path_, file.errorString());
    return;
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  if (lines.isEmpty() || lines.front() != QLatin1String(kVersionLine)) {
    foreign_ = true;
    problem_ = QObject::tr(
                   "%1 is not a file of remembered resolutions this program knows; it "
                   "is left as it is and nothing is remembered in it.")
                   .arg(path_);
    return;
  }
  int damaged = 0;
  for (int k = 1; k < lines.size(); ++k) {
    // The newline that ends the file leaves an empty last piece, which isn't damage.
    if (lines[k].isEmpty()) {
      continue;
    }
    if (const std::optional<TRememberedPair> pair = ReadLine(lines[k])) {
      pairs_.push_back(*pair);
    } else {
      unread_.push_back(lines[k].toStdString());
      ++damaged;
    }
  }
  if (damaged > 0) {
    problem_ = QObject::tr("%1 of %2 could not be read and %3 passed over.")
                   .arg(damaged == 1 ? QObject::tr("A line") : QObject::tr("%1 lines").arg(damaged),
                        path_, damaged == 1 ? QObject::tr("was") : QObject::tr("were"));
  }
}

std::optional<TRememberedPair> TResolutionMemory::Find(const std::string& queue,
                                                       int dotsPerInch) const {
  // Searched from the latest, so if the file holds two lines for the same queue and resolution,
  // the later one wins.
  for (auto pair = pairs_.rbegin(); pair != pairs_.rend(); ++pair) {
    if (pair->Queue == queue && pair->DotsPerInch == dotsPerInch) {
      return *pair;
    }
  }
  return std::nullopt;
}

std::optional<TRememberedPair> TResolutionMemory::Latest() const {
  if (pairs_.empty()) {
    return std::nullopt;
  }
  return pairs_.back();
}

bool TResolutionMemory::Remember(const TRememberedPair& pair) {
  // Tabs separate the fields and newlines the entries, so a name holding either would break the
  // file's lines.
  if (pair.Queue.empty() || pair.Queue.find_first_of("\t\n") != std::string::npos) {
    problem_ = QObject::tr("A printer without a plain name is not remembered.");
    return false;
  }
  // Removing the old entry before appending moves a reconfirmed pair to the end, where Latest
  // looks. The memory changes before any writing, so Find returns the new pair even when this
  // returns false.
  std::erase_if(pairs_, [&](const TRememberedPair& kept) {
    return kept.Queue == pair.Queue && kept.DotsPerInch == pair.DotsPerInch;
  });
  pairs_.push_back(pair);
  if (foreign_) {
    return false;  // reported when it was read
  }
  QString text = QLatin1String(kVersionLine) + QLatin1Char('\n');
  for (const std::string& line : unread_) {
    text += QString::fromStdString(line) + QLatin1Char('\n');
  }
  for (const TRememberedPair& kept : pairs_) {
    text += QStringLiteral("%1\t%2\t%3,%4\n")
                .arg(QString::fromStdString(kept.Queue))
                .arg(kept.DotsPerInch)
                .arg(kept.Hor)
                .arg(kept.Ver);
  }
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // QSaveFile writes to a temporary file and replaces the old one on commit, so a failed write
  // leaves the earlier file in place. A folder that couldn't be made shows up here as a failed
  // open.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
    problem_ = QObject::tr("The resolution could not be remembered in %1: %2")
                   .arg(path_, file.errorString());
    return false;
  }
  return true;
}

QString TResolutionMemory::TakeProblem() {
  return std::exchange(problem_, QString());
}
