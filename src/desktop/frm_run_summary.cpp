/*
 * Fills a dialog with the outcome of a run and offers its log. The constructor turns the report
 * into text at once and keeps no reference to it, so the report may change or go away later. The
 * log button forwards its click to OnViewLog, which has to be set before the dialog is shown.
 */
#include "desktop/frm_run_summary.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace plexor {

TfrmRunSummary::TfrmRunSummary(const TRunReport& report, const QString& finalText, QWidget* owner)
    : QDialog(owner) {
  setObjectName(QStringLiteral("frmRunSummary"));
  setWindowTitle(QStringLiteral("Vesk Plexor"));
  // Without a final text the counts stand alone, with no stray ": " in front.
  lblSummary = new QLabel(finalText.isEmpty() ? report.SummaryLine() : finalText + QStringLiteral(": ") + report.SummaryLine(), this);
  lblSummary->setWordWrap(true);
  QFont bold = lblSummary->font();
  bold.setBold(true);
  lblSummary->setFont(bold);
  mmoEntries = new QPlainTextEdit(this);
  mmoEntries->setReadOnly(true);
  mmoEntries->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmoEntries->setPlainText(report.Lines().join(QLatin1Char('\n')));
  auto* buttons = new QDialogButtonBox(this);
  btnViewLog = buttons->addButton(QStringLiteral("View &log"), QDialogButtonBox::ActionRole);
  btnClose = buttons->addButton(QDialogButtonBox::Close);
  connect(btnViewLog, &QPushButton::clicked, this, [this] {
    if (OnViewLog) OnViewLog();
  });
  // The Close button has the reject role, so its click arrives here as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblSummary);
  layout->addWidget(mmoEntries, 1);
  layout->addWidget(buttons);
  // Wide enough for a path and its reason, at any font size.
  const QFontMetrics metrics(mmoEntries->font());
  resize(metrics.averageCharWidth() * 120, metrics.lineSpacing() * 20);
  btnClose->setDefault(true);
}

void TfrmRunSummary::showEvent(QShowEvent* event) {
  // OnViewLog can be assigned only after construction, so its presence is tested when the dialog
  // is shown.
  btnViewLog->setVisible(static_cast<bool>(OnViewLog));
  QDialog::showEvent(event);
}

}  // namespace plexor
