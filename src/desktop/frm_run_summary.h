#pragma once
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "desktop/run_report.h"

namespace plexor {

// The end of a run that did not go through cleanly: the counts, then every failed or skipped
// unit and every message, one a line, in a list that can be copied.
class TfrmRunSummary : public QDialog {
  Q_OBJECT

 public:
  TfrmRunSummary(const TRunReport& report, const QString& finalText, QWidget* owner = nullptr);

  QLabel* lblSummary;
  QPlainTextEdit* mmoEntries;
  QPushButton* btnViewLog;
  QPushButton* btnClose;
  // Shows the run's log; the button is hidden without it.
  std::function<void()> OnViewLog;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace plexor
