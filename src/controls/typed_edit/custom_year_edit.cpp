/*
 * Builds a year box on the integer edit by passing values through MakeYear4Digit with the pivot
 * year, both when read and when set. Leaving the box writes the expanded year back into the text.
 */
#include "controls/typed_edit/custom_year_edit.h"

#include "controls/component_functions.h"

namespace plexor {

TCustomYearEdit::TCustomYearEdit(QWidget* parent)
    : TCustomIntegerEdit(parent), FWindowsillYear(DefaultWindowsillYear(CurrentYear(), TwoDigitYearCenturyWindow)) {
  SetHasMinValue(true);
  // A minimum of 0 makes the inherited KeyPress refuse a minus sign, and the maximum of 9999 a
  // fifth digit as in 20241.
  WriteMinValue(0);
  SetHasMaxValue(true);
  WriteMaxValue(9999);
}

int TCustomYearEdit::DefaultWindowsillYear(int currentYear, int centuryWindow) {
  int result = currentYear / 100 + 1 + centuryWindow;
  if (currentYear < result) result -= 100;
  return result;
}

int TCustomYearEdit::GetValue() const { return MakeYear4Digit(TCustomIntegerEdit::GetValue(), FWindowsillYear); }

void TCustomYearEdit::SetValue(int value) { TCustomIntegerEdit::SetValue(MakeYear4Digit(value, FWindowsillYear)); }

void TCustomYearEdit::FixYear() { SetValue(GetValue()); }

void TCustomYearEdit::DoExit() {
  // Runs first, so the inherited exit handling meets the expanded year.
  FixYear();
  TCustomIntegerEdit::DoExit();
}

void TCustomYearEdit::Assign(const QObject* source) {
  TCustomIntegerEdit::Assign(source);
  if (const auto* edit = qobject_cast<const TCustomYearEdit*>(source)) FWindowsillYear = edit->WindowsillYear();
}

}  // namespace plexor
