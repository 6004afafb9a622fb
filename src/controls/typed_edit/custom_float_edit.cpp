/*
 * Keeps a floating-point number as text alone: SetValue bounds the number and writes it out, and
 * GetValue parses the text again on each call. KeyPress filters typed characters before the base
 * class sees them, testing sign, separator, decimals and range in that order. A bound counts only
 * while its flag is set.
 */
#include "controls/typed_edit/custom_float_edit.h"

#include <algorithm>

namespace plexor {

TCustomFloatEdit::TCustomFloatEdit(QWidget* parent) : TCustomAutoSelectMemo(parent) {
  SetAlignment(taRightJustify);
  SetText(QString());
}

Extended TCustomFloatEdit::ChopToRange(Extended value) const {
  // The minimum is applied last and so wins if the bounds cross: with maximum 5 and minimum 10, 20
  // becomes 5 and then 10.
  if (FHasMaxValue && value > FMaxValue) value = FMaxValue;
  if (FHasMinValue && value < FMinValue) value = FMinValue;
  return value;
}

bool TCustomFloatEdit::IsInRange(Extended value) const {
  return !((FHasMaxValue && value > FMaxValue) || (FHasMinValue && value < FMinValue));
}

// Text that does not parse is judged as 0.
bool TCustomFloatEdit::IsInRange(const QString& text) const { return IsInRange(StrToFloatDef(text, 0)); }

Extended TCustomFloatEdit::GetValue() const {
  const QString text = Text();
  return text.isEmpty() ? 0 : StrToFloatDef(text, 0);
}

void TCustomFloatEdit::SetValue(Extended value) { SetText(FloatToStr(ChopToRange(value))); }

void TCustomFloatEdit::SetMaxValue(Extended value) {
  FMaxValue = value;
  if (value < FMinValue) FMinValue = value;
}

void TCustomFloatEdit::SetMinValue(Extended value) { FMinValue = value; }

// Clamps instead of refusing: 25 is stored as 20 and -1 as 0. Text already in the box is not
// shortened.
void TCustomFloatEdit::SetMaxDecimals(int value) { FMaxDecimals = std::clamp(value, 0, 20); }

void TCustomFloatEdit::KeyPress(QChar& key) {
  if (key.unicode() >= 32) {
    if (!CharIsNumber(key)) {
      key = QChar();
      return;
    }
    const QString text = Text();
    const int selStart = SelStart();
    const int selLength = SelLength();
    // A minus sign is accepted only at the very start, and not at all when the minimum rules out
    // negative numbers.
    if (key == QLatin1Char('-') && ((FHasMinValue && FMinValue >= 0) || selStart != 0)) {
      key = QChar();
      return;
    }
    const QChar point = DecimalSeparator();
    // The point's 0-based index; the caret positions after it start at index + 1.
    const int p = static_cast<int>(text.indexOf(point));
    if (key == point && p >= 0 && !(selLength > 0 && selStart <= p && selStart + selLength > p)) {
      key = QChar();
      return;
    }
    // Only carets behind the separator are limited. In 1.23456 it has index 1, leaving 7 - 1 - 1 =
    // 5 digits, so with a limit of 5 a key at position 2 or later is dropped.
    if (p >= 0 && selStart > p && text.size() - p - 1 >= FMaxDecimals) {
      key = QChar();
      return;
    }
    if (!IsInRange(GetChangedText(text, selStart, selLength, key))) {
      key = QChar();
      return;
    }
  }
  TCustomAutoSelectMemo::KeyPress(key);
}

void TCustomFloatEdit::Assign(const QObject* source) {
  TCustomAutoSelectMemo::Assign(source);
  if (const auto* edit = qobject_cast<const TCustomFloatEdit*>(source)) {
    FMinValue = edit->MinValue();
    FMaxValue = edit->MaxValue();
    FHasMinValue = edit->HasMinValue();
    FHasMaxValue = edit->HasMaxValue();
    SetMaxDecimals(edit->MaxDecimals());
  }
}

}  // namespace plexor
