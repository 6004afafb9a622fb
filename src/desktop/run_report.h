#pragma once
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

namespace plexor {

// What became of each unit of one run, gathered from the converter's messages while the run
// goes on, for the summary at its end. A message repeated for one file is kept once.
class TRunReport {
 public:
  enum TKind { Failed, Skipped, Message };
  struct TEntry {
    TKind Kind;
    QString FileName;  // empty for the run as a whole
    QString Text;
  };

  void Clear();
  // The converter announced a file.
  void StartFile(const QString& fileName);
  // False when the file had this entry already.
  bool Add(TKind kind, const QString& fileName, const QString& text);
  // An entry for the file being formatted now (or the run, between files).
  bool AddForCurrent(TKind kind, const QString& text) { return Add(kind, current_, text); }
  // Marks a text as met for the current file without listing it; false when it was met.
  bool Note(const QString& text) { return seen_.insert({current_, text}).second; }
  void SetStopped(int done, int total);

  const QString& CurrentFile() const { return current_; }
  int Started() const { return static_cast<int>(started_.size()); }
  // Every file the run reached: started, or failed or skipped before it started (a
  // read-only file in place).
  int FileCount() const { return static_cast<int>(files_.size()); }
  // The converter's last line ("Finished processing 11 files") with the count of every file
  // the run reached, so that it never counts fewer files than failed.
  QString CountedFinalLine(const QString& finalLine) const;
  int FormattedCount() const;
  int FailedCount() const { return static_cast<int>(failed_.size()); }
  int SkippedCount() const { return static_cast<int>(skipped_.size()); }
  bool Stopped() const { return stopped_; }
  const std::vector<TEntry>& Entries() const { return entries_; }
  bool HasEntries() const { return !entries_.empty(); }

  // "553 formatted, 1 failed", with the skipped files and a stop when there were any.
  QString SummaryLine() const;
  // One line for each entry: "Failed: FILE: reason".
  QStringList Lines() const;

 private:
  QString current_;
  std::set<QString> started_, failed_, skipped_, files_;
  std::set<std::pair<QString, QString>> seen_;  // file and text of every entry
  std::vector<TEntry> entries_;
  bool stopped_ = false;
  int stoppedAt_ = 0, stoppedOf_ = 0;
};

}  // namespace plexor
