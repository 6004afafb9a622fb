#pragma once
// Free functions the controls share: number and date texts, two-digit years, list-view item
// states and small layout helpers. Locale-dependent parts follow the default QLocale.
#include <QChar>
#include <QString>

#include "controls/control_types.h"
#include "controls/currency.h"
#include "controls/list_view/list_item.h"

class QWidget;

namespace plexor {

using Extended = long double;
// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// The value that stands for no date.
inline constexpr TDateTime NullEquivalentDate = 0.0;

// Years entered with two digits fall in the hundred years that start this many years before
// the current year (the date conversions, and the year edit's default pivot).
extern int TwoDigitYearCenturyWindow;

// --- Locale -------------------------------------------------------------------------------
QChar DecimalSeparator();
QString CurrencyString();
int CurrencyDecimals();
// 1 to 12.
QString LongMonthName(int month);
QString ShortMonthName(int month);

// --- Numbers ------------------------------------------------------------------------------
// A digit, a minus sign or the decimal separator.
bool CharIsNumber(QChar c);
QString StrStripNonNumberChars(const QString& text);
bool CharIsMoney(QChar c);
// Leading blanks, an optional sign and decimal digits within 32 bits; otherwise the default.
int StrToIntDef(const QString& text, int defaultValue);
// An optional minus sign, digits and one decimal separator (with digits on at least one side).
bool TryStrToFloat(const QString& text, Extended& value);
bool TryStrToCurr(const QString& text, Currency& value);
Currency StrToCurrDef(const QString& text, Currency defaultValue);
Extended StrToFloatDef(const QString& text, Extended defaultValue);
// The shortest text that reads back as the same value.
QString FloatToStr(Extended value);
// The locale's money format: symbol, group separators and the currency decimals.
QString FormatMoney(Currency value);
// A money text as a plain number: the symbol removed, non-number characters stripped, and a
// minus sign for an amount in parentheses (the accounting form of negative amounts).
QString MoneyToPlainText(const QString& text);
QString GetChangedText(const QString& text, int selStart, int selLength, QChar key);
bool StrIsInteger(const QString& text);
bool StrIsFloatMoney(const QString& text);
QString StrDelete(const QString& part, const QString& text);
int BooleanToInteger(bool value);
bool StringToBoolean(const QString& text);

// --- Dates --------------------------------------------------------------------------------
int MakeYear4Digit(int year, int windowsillYear);
bool StrIsDateTime(const QString& text);
QString PreformatDateString(const QString& text);
TDateTime SafeStrToDateTime(const QString& text);
TDateTime SafeStrToDate(const QString& text);
TDateTime SafeStrToTime(const QString& text);
bool DateIsNull(TDateTime date, TdtKind kind);
TDateTime TimeOnly(TDateTime date);
TDateTime DateOnly(TDateTime date);

// Dates in the locale's short date order with "/", "-", "." or blanks between the numbers;
// a missing year is this year, a two-digit year follows TwoDigitYearCenturyWindow.
bool TryStrToDate(const QString& text, TDateTime& value);
// Hours, then optional minutes, seconds and milliseconds after ":" and ".", then an optional
// AM or PM.
bool TryStrToTime(const QString& text, TDateTime& value);
// A date, optionally followed by a time; or a time alone.
bool TryStrToDateTime(const QString& text, TDateTime& value);
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value);
TDateTime Now();
int CurrentYear();

// --- List views ---------------------------------------------------------------------------
TItemStates ConvertStates(unsigned bits);
bool ChangeHasSelect(const TItemStates& oldStates, const TItemStates& newStates);
bool ChangeHasDeselect(const TItemStates& oldStates, const TItemStates& newStates);
bool ChangeHasFocus(const TItemStates& oldStates, const TItemStates& newStates);
bool ChangeHasDefocus(const TItemStates& oldStates, const TItemStates& newStates);
QString GetListItemColumn(const TListItem* item, int column);

// --- Layout -------------------------------------------------------------------------------
void CenterHeight(QWidget* control, const QWidget* reference);
int ToRightOf(const QWidget* control, int gap);

}  // namespace plexor
