#include "desktop/page_controls.h"

namespace plexor {

TVkIntegerEdit* NewIntegerEdit(QWidget* parent, std::optional<int> minValue, std::optional<int> maxValue, int width) {
  auto* edit = new TVkIntegerEdit(parent);
  // The maximum first: setting it may pull the minimum down.
  edit->SetMaxValue(maxValue.value_or(0));
  edit->SetMinValue(minValue.value_or(0));
  edit->SetHasMaxValue(maxValue.has_value());
  edit->SetHasMinValue(minValue.has_value());
  edit->setFixedWidth(width);
  return edit;
}

TVkMemoEx* NewListMemo(QWidget* parent) {
  auto* memo = new TVkMemoEx(parent);
  memo->SetMaxLines(0);
  memo->SetAutoVScrollbar(true);
  memo->SetWordWrap(false);
  return memo;
}

QPlainTextEdit* NewPlainMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setTabChangesFocus(true);
  return memo;
}

QStringList MemoLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  if (text.isEmpty()) return {};
  QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines) { memo->setPlainText(lines.join(QLatin1Char('\n'))); }

}  // namespace plexor
