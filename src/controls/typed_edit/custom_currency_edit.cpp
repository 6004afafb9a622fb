/*
 * Edits a money amount that exists twice: as the text shown and as the exact value last set.
 * GetValue returns the exact one while FValueIsExact holds and parses the text otherwise. Change
 * ends that state through NoteTextChange, except while SetOwnText is writing, so the edit can
 * restyle its own text without losing precision.
 */
#include "controls/typed_edit/custom_currency_edit.h"

namespace plexor {

TCustomCurrencyEdit::TCustomCurrencyEdit(QWidget* parent) : TCustomAutoSelectMemo(parent) {
  SetAlignment(taRightJustify);
  SetText(QString());
}

Currency TCustomCurrencyEdit::GetValue() const {
  if (FValueIsExact) return FExactValue;
  // The text may carry money formatting, which has to go before it can be parsed.
  const QString plain = MoneyToPlainText(Text());
  if (plain.isEmpty()) return Currency();
  return StrToCurrDef(plain, Currency());
}

void TCustomCurrencyEdit::SetValue(Currency value) {
  // The value kept is the one shown: inside the bounds.
  FExactValue = ChopToRange(value);
  SetOwnText(FormatMoney(FExactValue));
  // Set last, once the text change caused by the line above has run its course.
  FValueIsExact = true;
}

Currency TCustomCurrencyEdit::ChopToRange(Currency value) const {
  if (FHasMaxValue && value > FMaxValue) value = FMaxValue;
  if (FHasMinValue && value < FMinValue) value = FMinValue;
  return value;
}

bool TCustomCurrencyEdit::IsInRange(Currency value) const {
  return !((FHasMaxValue && value > FMaxValue) || (FHasMinValue && value < FMinValue));
}

bool TCustomCurrencyEdit::IsInRange(const QString& text) const { return IsInRange(StrToCurrDef(text, Currency())); }

void TCustomCurrencyEdit::SetMaxValue(Currency value) {
  FMaxValue = value;
  // Keeps the pair ordered: with a minimum of 50, a new maximum of 20 lowers the minimum to 20.
  if (value < FMinValue) FMinValue = value;
}

void TCustomCurrencyEdit::SetMinValue(Currency value) { FMinValue = value; }

void TCustomCurrencyEdit::KeyPress(QChar& key) {
  // Control characters such as Backspace (8) skip the checks and go straight to the base class.
  if (key.unicode() >= 32) {
    if (!CharIsNumber(key)) {
      key = QChar();
      return;
    }
    const QString text = Text();
    const int selStart = SelStart();
    const int selLength = SelLength();
    if (key == QLatin1Char('-') && ((FHasMinValue && FMinValue >= Currency()) || selStart != 0)) {
      key = QChar();
      return;
    }
    const QChar point = DecimalSeparator();
    const int p = static_cast<int>(text.indexOf(point));
    // A second separator is accepted just when the selection covers the first. In 12.5 it has
    // index 2; selecting two characters from position 1 spans 1 to 2, so typing a separator
    // replaces it.
    if (key == point && p >= 0 && !(selLength > 0 && selStart <= p && selStart + selLength > p)) {
      key = QChar();
      return;
    }
    if (p >= 0 && selStart > p && text.size() - p - 1 >= CurrencyDecimals()) {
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

void TCustomCurrencyEdit::Change() {
  NoteTextChange();
  TCustomAutoSelectMemo::Change();
}

void TCustomCurrencyEdit::SetOwnText(const QString& text) {
  // The earlier state is restored rather than cleared, so a nested call does not end the outer
  // one's protection.
  const bool saved = ownText_;
  ownText_ = true;
  SetText(text);
  ownText_ = saved;
}

void TCustomCurrencyEdit::NoteTextChange() {
  if (!ownText_) FValueIsExact = false;
}

void TCustomCurrencyEdit::Assign(const QObject* source) {
  TCustomAutoSelectMemo::Assign(source);
  if (const auto* edit = qobject_cast<const TCustomCurrencyEdit*>(source)) {
    // Written to the fields directly, so the source's bounds arrive unadjusted. A source of
    // another type gives only what the base class copies.
    FMinValue = edit->MinValue();
    FMaxValue = edit->MaxValue();
    FHasMinValue = edit->HasMinValue();
    FHasMaxValue = edit->HasMaxValue();
  }
}

}  // namespace plexor
