/*
 * Gathers entries and file names during a run and derives the counts and summary texts from them.
 * The names are kept in sets, so a file announced or reported twice counts once. StartFile sets
 * the file that AddForCurrent and Note refer to, so it has to come before them.
 */
#include "desktop/run_report.h"

namespace plexor {

void TRunReport::Clear() { *this = TRunReport(); }

void TRunReport::StartFile(const QString& fileName) {
  current_ = fileName;
  started_.insert(fileName);
  files_.insert(fileName);
}

// The kind is not part of the duplicate check: a text met first as Skipped, or marked by Note, is
// refused when it comes again as Failed for the same file.
bool TRunReport::Add(TKind kind, const QString& fileName, const QString& text) {
  if (!seen_.insert({fileName, text}).second) return false;
  entries_.push_back({kind, fileName, text});
  if (!fileName.isEmpty()) {
    if (kind == Failed) failed_.insert(fileName);
    if (kind == Skipped) skipped_.insert(fileName);
    if (kind != Message) files_.insert(fileName);
  } else if (kind == Failed) {
    // A failure without a file is counted under its text, which raises FailedCount but not
    // FileCount.
    failed_.insert(text);
  }
  return true;
}

void TRunReport::SetStopped(int done, int total) {
  stopped_ = true;
  stoppedAt_ = done;
  stoppedOf_ = total;
}

int TRunReport::FormattedCount() const {
  int formatted = 0;
  for (const QString& f : started_)
    if (!failed_.count(f) && !skipped_.count(f)) ++formatted;
  return formatted;
}

QString TRunReport::CountedFinalLine(const QString& finalLine) const {
  for (const QLatin1String start : {QLatin1String("Finished processing "), QLatin1String("Aborted after ")}) {
    if (!finalLine.startsWith(start) || !finalLine.endsWith(QLatin1String(" files"))) continue;
    bool number = false;
    // The 6 is the length of " files". In "Finished processing 11 files" the number starts at 20
    // and is 28 - 20 - 6 = 2 long; with 12 files reached, the 11 becomes 12.
    const int count = finalLine.mid(start.size(), finalLine.size() - start.size() - 6).toInt(&number);
    if (number && count < FileCount()) return start + QString::number(FileCount()) + QLatin1String(" files");
  }
  return finalLine;
}

QString TRunReport::SummaryLine() const {
  QString line = QStringLiteral("%1 formatted").arg(FormattedCount());
  if (FailedCount() > 0) line += QStringLiteral(", %1 failed").arg(FailedCount());
  if (SkippedCount() > 0) line += QStringLiteral(", %1 skipped").arg(SkippedCount());
  if (stopped_) line += QStringLiteral(", stopped at %1 of %2").arg(stoppedAt_).arg(stoppedOf_);
  return line;
}

QStringList TRunReport::Lines() const {
  QStringList lines;
  for (const TEntry& e : entries_) {
    const QString kind = e.Kind == Failed    ? QStringLiteral("Failed")
                         : e.Kind == Skipped ? QStringLiteral("Skipped")
                                             : QStringLiteral("Message");
    lines << (e.FileName.isEmpty() ? kind + QStringLiteral(": ") + e.Text
                                   : kind + QStringLiteral(": ") + e.FileName + QStringLiteral(": ") + e.Text);
  }
  return lines;
}

}  // namespace plexor
