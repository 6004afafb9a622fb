/*
 * Keeps a whole number as text alone: SetValue writes the bounded number and GetValue parses it
 * again on each call. Typed characters pass through KeyPress, which judges the text they would
 * produce before handing them to the base class. A bound counts only while its flag is set.
 */
#include "controls/typed_edit/custom_integer_edit.h"

#include "controls/component_functions.h"

namespace plexor {

TCustomIntegerEdit::TCustomIntegerEdit(QWidget* parent) : TCustomAutoSelectMemo(parent) {
  SetAlignment(taRightJustify);
  SetText(QString());
}

int TCustomIntegerEdit::ChopToRange(int value) const {
  if (FHasMaxValue && value > FMaxValue) value = FMaxValue;
  if (FHasMinValue && value < FMinValue) value = FMinValue;
  return value;
}

bool TCustomIntegerEdit::IsInRange(int value) const {
  return !((FHasMaxValue && value > FMaxValue) || (FHasMinValue && value < FMinValue));
}

// Text that does not parse is judged as 0.
bool TCustomIntegerEdit::IsInRange(const QString& text) const { return IsInRange(StrToIntDef(text, 0)); }

int TCustomIntegerEdit::GetValue() const {
  const QString text = Text();
  return text.isEmpty() ? 0 : StrToIntDef(text, 0);
}

void TCustomIntegerEdit::SetValue(int value) { SetText(QString::number(ChopToRange(value))); }

void TCustomIntegerEdit::SetMaxValue(int value) {
  FMaxValue = value;
  // Happens whether or not the minimum is switched on.
  if (value < FMinValue) FMinValue = value;
}

void TCustomIntegerEdit::SetMinValue(int value) { FMinValue = value; }

void TCustomIntegerEdit::KeyPress(QChar& key) {
  // Control characters such as Backspace (8) are not filtered.
  if (key.unicode() >= 32) {
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    const bool minus = key == QLatin1Char('-');
    if (!digit && !minus) {
      key = QChar();
      return;
    }
    if (minus && ((FHasMinValue && FMinValue >= 0) || SelStart() != 0)) {
      key = QChar();
      return;
    }
    // With a maximum of 100, typing 5 behind 12 would give 125, so the key is dropped.
    if (!IsInRange(GetChangedText(Text(), SelStart(), SelLength(), key))) {
      key = QChar();
      return;
    }
  }
  TCustomAutoSelectMemo::KeyPress(key);
}

void TCustomIntegerEdit::Assign(const QObject* source) {
  TCustomAutoSelectMemo::Assign(source);
  if (const auto* edit = qobject_cast<const TCustomIntegerEdit*>(source)) {
    // The fields are copied as they are, without SetMaxValue's adjustment of the minimum.
    FMinValue = edit->MinValue();
    FMaxValue = edit->MaxValue();
    FHasMinValue = edit->HasMinValue();
    FHasMaxValue = edit->HasMaxValue();
  }
}

}  // namespace plexor
