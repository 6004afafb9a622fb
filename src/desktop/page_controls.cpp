#include "desktop/page_controls.h"

#include <algorithm>

namespace plexor {

bool TSettingIntegerEdit::TextValue(int& value) const {
  bool ok = false;
  value = Text().trimmed().toInt(&ok);
  return ok && IsInRange(value);
}

int TSettingIntegerEdit::GetValue() const {
  int value;
  return TextValue(value) ? value : ChopToRange(lastValid_);
}

void TSettingIntegerEdit::SetValue(int value) {
  lastValid_ = ChopToRange(value);
  TVkIntegerEdit::SetValue(value);
}

void TSettingIntegerEdit::Change() {
  int value;
  if (TextValue(value)) lastValid_ = value;
  TVkIntegerEdit::Change();
}

void TSettingIntegerEdit::DoExit() {
  int value;
  if (!TextValue(value)) TVkIntegerEdit::SetValue(ChopToRange(lastValid_));
  TVkIntegerEdit::DoExit();
}

TVkIntegerEdit* NewIntegerEdit(QWidget* parent, std::optional<int> minValue, std::optional<int> maxValue, int width) {
  auto* edit = new TSettingIntegerEdit(parent);
  // The maximum first: setting it may pull the minimum down.
  edit->SetMaxValue(maxValue.value_or(0));
  edit->SetMinValue(minValue.value_or(0));
  edit->SetHasMaxValue(maxValue.has_value());
  edit->SetHasMinValue(minValue.has_value());
  // Room for "-9999" at the font in use, and no less than asked.
  edit->setFixedWidth(std::max(width, edit->fontMetrics().horizontalAdvance(QStringLiteral("-99999")) + 12));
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
