/*
 * Supplies the settings pages with integer boxes that fall back to a valid number, and with list
 * memos. An integer box tests its text on each change and remembers the last number that passed.
 * Reading the box or leaving it uses that number when the current text fails. NewIntegerEdit ties
 * a box to a settings key and its bounds.
 */
#include "desktop/page_controls.h"

#include <algorithm>
#include <string>

#include "base/engine_error.h"
#include "engine/settings/settings_keys.h"

namespace plexor {

// Overwrites value even on failure, with 0 for a text that is no number, so callers must look at
// the result first.
bool TSettingIntegerEdit::TextValue(int& value) const {
  bool ok = false;
  value = Text().trimmed().toInt(&ok);
  return ok && IsInRange(value);
}

// The fallback is chopped again because lastValid_ starts at 0, which a minimum of 1 would
// exclude; the result is then 1.
int TSettingIntegerEdit::GetValue() const {
  int value;
  return TextValue(value) ? value : ChopToRange(lastValid_);
}

// With a maximum of 10, SetValue(42) remembers 10 as the fallback.
void TSettingIntegerEdit::SetValue(int value) {
  lastValid_ = ChopToRange(value);
  TVkIntegerEdit::SetValue(value);
}

// A text that fails leaves lastValid_ alone: after "12", going on to "12x" keeps 12.
void TSettingIntegerEdit::Change() {
  int value;
  if (TextValue(value)) lastValid_ = value;
  TVkIntegerEdit::Change();
}

// Restores the number before the base class handles the exit, so that what runs there finds a
// valid text.
void TSettingIntegerEdit::DoExit() {
  int value;
  if (!TextValue(value)) TVkIntegerEdit::SetValue(ChopToRange(lastValid_));
  TVkIntegerEdit::DoExit();
}

TVkIntegerEdit* NewIntegerEdit(QWidget* parent, const char* section, const char* key, int width) {
  const std::optional<TKeyBounds> bounds = KeyBounds(section, key);
  // A box without a key of the table is a slip in a page, found by the page tests.
  Assert(FindKeyInfo(section, key) != nullptr, std::string("NewIntegerEdit: no settings key ") + section + "." + key);
  const std::optional<int> minValue = bounds ? std::optional<int>(bounds->Min) : std::nullopt;
  const std::optional<int> maxValue = bounds ? std::optional<int>(bounds->Max) : std::nullopt;
  auto* edit = new TSettingIntegerEdit(parent);
  edit->setProperty("settingsKey", QString::fromLatin1(section) + QLatin1Char('.') + QString::fromLatin1(key));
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
  // Drops one empty entry at most: "a\n" gives one line, while "a\n\n" gives "a" and an empty
  // line.
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines) { memo->setPlainText(lines.join(QLatin1Char('\n'))); }

}  // namespace plexor
