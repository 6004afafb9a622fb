/*
 * Swaps the text between money format and plain number as the focus comes and goes. The swaps go
 * through SetOwnText, so an exact value survives them.
 */
#include "controls/typed_edit/custom_formatted_currency_edit.h"

namespace plexor {

TCustomFormattedCurrencyEdit::TCustomFormattedCurrencyEdit(QWidget* parent) : TCustomCurrencyEdit(parent) {}

void TCustomFormattedCurrencyEdit::Loaded() {
  TCustomCurrencyEdit::Loaded();
  // Until here the flag is true, which keeps changes made during loading from the inherited
  // Change.
  InFocusChange = false;
}

void TCustomFormattedCurrencyEdit::FormatText() { SetOwnText(FormatMoney(GetValue())); }

void TCustomFormattedCurrencyEdit::UnFormatText() {
  SetOwnText(MoneyToPlainText(Text()));
}

void TCustomFormattedCurrencyEdit::DoEnter() {
  const bool saved = InFocusChange;
  InFocusChange = true;
  UnFormatText();
  TCustomCurrencyEdit::DoEnter();
  InFocusChange = saved;
}

void TCustomFormattedCurrencyEdit::DoExit() {
  const bool saved = InFocusChange;
  InFocusChange = true;
  TCustomCurrencyEdit::DoExit();
  // Comes after the inherited exit handling, which therefore still meets the plain text.
  FormatText();
  InFocusChange = saved;
}

void TCustomFormattedCurrencyEdit::Change() {
  if (InFocusChange)
    NoteTextChange();
  else
    TCustomCurrencyEdit::Change();
  if (!hasFocus() && !Formatting) {
    // FormatText changes the text and so leads back into Change; the flag stops the recursion.
    Formatting = true;
    FormatText();
    Formatting = false;
  }
}

void TCustomFormattedCurrencyEdit::SetValue(Currency value) {
  TCustomCurrencyEdit::SetValue(value);
  FormatText();
  SetValueIsExact(true);
}

}  // namespace plexor
