/*
 * Converts between text and numbers, money and dates, and adds small helpers for list items and
 * widget placement. Number texts are split by SplitNumber, which TryStrToFloat and TryStrToCurr
 * share; the Def functions filter the characters first and turn failure into the caller's default.
 * The Safe date functions put numbers in place of month names, then the scanners move one shared
 * position through the string. The Try functions write their output only on success. Separators,
 * names and date order come from the default QLocale at each call, so a changed locale applies
 * from the next call on.
 */
#include "controls/component_functions.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace plexor {

// How many years before the current one the 100-year span for two-digit years begins; 0 keeps them
// all in the current century. See ExpandTwoDigitYear.
int TwoDigitYearCenturyWindow = 50;

// --- Locale -------------------------------------------------------------------------------

QChar DecimalSeparator() {
  // The locale gives a string, while the filters compare single characters, so only its first
  // character is used.
  const QString point = QLocale().decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString CurrencyString() { return QLocale().currencySymbol(QLocale::CurrencySymbol); }

int CurrencyDecimals() {
  // QLocale has no accessor for the currency's digits; read them off a formatted amount.
  const QLocale locale;
  // A control character stands in for the currency symbol, so a symbol that contains a point
  // cannot be mistaken for the decimal point. An amount shown as 1.00 gives 2 digits, and one
  // shown without a point gives 0.
  const QString sample = locale.toCurrencyString(1.0, QStringLiteral("\x01"));
  const int point = sample.indexOf(locale.decimalPoint());
  if (point < 0) return 0;
  int digits = 0;
  for (int i = point + 1; i < sample.size() && sample.at(i).isDigit(); ++i) ++digits;
  return digits;
}

QString LongMonthName(int month) { return QLocale().monthName(month, QLocale::LongFormat); }
QString ShortMonthName(int month) { return QLocale().monthName(month, QLocale::ShortFormat); }

// --- Numbers ------------------------------------------------------------------------------

bool CharIsNumber(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == DecimalSeparator();
}

QString StrStripNonNumberChars(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text)
    if (CharIsNumber(c)) result += c;
  return result;
}

bool CharIsMoney(QChar c) {
  // isDigit also accepts digits of other scripts; the limit of 128 keeps only 0 to 9.
  if (c.isDigit() && c.unicode() < 128) return true;
  if (c == QLatin1Char(' ') || c == QLatin1Char('$') || c == QLatin1Char('-')) return true;
  // Each character of the symbol is allowed by itself: with "kr" both k and r pass.
  return CurrencyString().contains(c);
}

// Accepts leading blanks, one sign and then digits up to the end; a trailing blank or other
// character gives the default.
int StrToIntDef(const QString& text, int defaultValue) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && text.at(i) == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
    negative = text.at(i) == QLatin1Char('-');
    ++i;
  }
  if (i >= n) return defaultValue;
  long long value = 0;
  for (; i < n; ++i) {
    const QChar c = text.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return defaultValue;
    value = value * 10 + (c.unicode() - '0');
    // The bound is one above the largest int, so the digits of -2147483648 still get through; the
    // final range check refuses the same digits without a minus. Stopping here also keeps value
    // from overflowing on long input.
    if (value > 2147483648LL) return defaultValue;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return defaultValue;
  return static_cast<int>(value);
}

namespace {

// Splits "-12.345" into sign, whole and fraction digits; false when it is not that shape.
bool SplitNumber(const QString& text, bool& negative, QString& whole, QString& fraction) {
  // Blanks at both ends and one leading sign are taken off first, so a second sign or a group
  // separator left in the text fails the digit check below.
  const QChar point = DecimalSeparator();
  QString s = text.trimmed();
  negative = false;
  if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
    negative = s.startsWith(QLatin1Char('-'));
    s.remove(0, 1);
  }
  const int p = static_cast<int>(s.indexOf(point));
  whole = p < 0 ? s : s.left(p);
  fraction = p < 0 ? QString() : s.mid(p + 1);
  // One side may be empty, as in "5." or "-.5", but a lone point or sign is no number.
  if (whole.isEmpty() && fraction.isEmpty()) return false;
  for (const QString* part : {&whole, &fraction})
    for (QChar c : *part)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

bool TryStrToFloat(const QString& text, Extended& value) {
  bool negative;
  QString whole, fraction;
  if (!SplitNumber(text, negative, whole, fraction)) return false;
  // from_chars ignores the locale and wants a point with digits around it, so the text is rebuilt:
  // ",5" in a comma locale becomes "0.5".
  std::string plain = (whole.isEmpty() ? QStringLiteral("0") : whole).toStdString();
  if (!fraction.isEmpty()) plain += '.' + fraction.toStdString();
  long double parsed = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  // The end pointer must reach the end of the text, otherwise only a leading part was read.
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return false;
  value = negative ? -parsed : parsed;
  return true;
}

bool TryStrToCurr(const QString& text, Currency& value) {
  bool negative;
  QString whole, fraction;
  if (!SplitNumber(text, negative, whole, fraction)) return false;
  // Exact decimal arithmetic: whole units, four decimals, the rest rounds half to even.
  __int128 scaled = 0;
  for (QChar c : whole) {
    scaled = scaled * 10 + (c.unicode() - '0');
    // Checked after each digit, so the 128-bit value cannot overflow however long the text is, and
    // there is still room for the four decimals below.
    if (scaled > static_cast<__int128>(std::numeric_limits<std::int64_t>::max())) return false;
  }
  // Missing decimals count as zeros: "1.5" becomes 15000.
  for (int i = 0; i < 4; ++i) scaled = scaled * 10 + (i < fraction.size() ? fraction.at(i).unicode() - '0' : 0);
  if (fraction.size() > 4) {
    const int next = fraction.at(4).unicode() - '0';
    bool beyond = false;
    for (int i = 5; i < fraction.size(); ++i) beyond = beyond || fraction.at(i) != QLatin1Char('0');
    // "1.23445" stays at 12344 because that is even, "1.23455" goes from 12345 to 12346, and
    // "1.234451" goes up to 12345 because a nonzero digit follows the 5.
    if (next > 5 || (next == 5 && (beyond || (scaled % 2) != 0))) ++scaled;
  }
  // The sign comes after the rounding, so positive and negative amounts round alike.
  if (negative) scaled = -scaled;
  if (scaled > std::numeric_limits<std::int64_t>::max() || scaled < std::numeric_limits<std::int64_t>::min())
    return false;
  value = Currency::FromScaled(static_cast<std::int64_t>(scaled));
  return true;
}

Currency StrToCurrDef(const QString& text, Currency defaultValue) {
  const QString stripped = StrStripNonNumberChars(text);
  if (stripped.isEmpty()) return defaultValue;
  Currency value;
  return TryStrToCurr(stripped, value) ? value : defaultValue;
}

Extended StrToFloatDef(const QString& text, Extended defaultValue) {
  QString stripped = StrStripNonNumberChars(text);
  if (stripped.isEmpty()) return defaultValue;
  // Completes a number that is still being typed: "-" becomes "-0" and "5." becomes "5.0". In "5-"
  // the added zero does not help, and the default is returned.
  if (stripped.endsWith(QLatin1Char('-')) || stripped.endsWith(DecimalSeparator())) stripped += QLatin1Char('0');
  Extended value = 0;
  return TryStrToFloat(stripped, value) ? value : defaultValue;
}

QString FloatToStr(Extended value) {
  // Never the exponent form: its letters would not read back through the number filters.
  const double d = static_cast<double>(value);
  // Infinity and NaN would come out as letters, so they are shown as 0.
  if (!std::isfinite(d)) return QStringLiteral("0");
  QString text = QString::number(d, 'g', 15);
  const int e = static_cast<int>(text.indexOf(QLatin1Char('e')));
  if (e >= 0) {
    const int exponent = text.mid(e + 1).toInt();
    // The number of decimals keeps 15 significant digits: 1e-07 has exponent -7 and gets 21
    // decimals, and its trailing zeros are then cut to leave 0.0000001. The cap of 60 makes
    // extremely small values come out as 0.
    text = QString::number(d, 'f', exponent >= 0 ? 0 : std::min(-exponent + 14, 60));
    if (text.contains(QLatin1Char('.'))) {
      while (text.endsWith(QLatin1Char('0'))) text.chop(1);
      if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
  }
  // Negative zero, or a tiny negative value cut to nothing, loses its sign here.
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  // Must come last, since the trimming above looks for a point and not for the locale's separator.
  text.replace(QLatin1Char('.'), DecimalSeparator());
  return text;
}

QString FormatMoney(Currency value) {
  const QLocale locale;
  const int decimals = CurrencyDecimals();
  // Round to the shown decimals, half away from zero, in exact arithmetic.
  std::int64_t divisor = 1;
  // Scaled() counts ten-thousandths, so two shown decimals give a divisor of 100 and no decimals
  // give 10000.
  for (int i = decimals; i < 4; ++i) divisor *= 10;
  const bool negative = value.Scaled() < 0;
  // Negating in unsigned arithmetic also works for the smallest 64-bit value, which has no
  // positive counterpart in the signed type.
  const std::uint64_t magnitude =
      negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value.Scaled()) : static_cast<std::uint64_t>(value.Scaled());
  // Adding half the divisor rounds halves up in magnitude: 12.345 is 123450, plus 50 and divided
  // by 100 gives 1235, shown as 12.35.
  std::uint64_t units = (magnitude + static_cast<std::uint64_t>(divisor / 2)) / static_cast<std::uint64_t>(divisor);
  std::uint64_t unitScale = 1;
  for (int i = 0; i < std::min(decimals, 4); ++i) unitScale *= 10;
  const std::uint64_t whole = units / unitScale;
  QString number = locale.toString(static_cast<qulonglong>(whole));
  if (decimals > 0) {
    // The left padding keeps leading zeros, so 5 hundredths show as "05". The right padding fills
    // up currencies that show more than the four decimals held.
    QString fraction = QString::number(units % unitScale).rightJustified(std::min(decimals, 4), QLatin1Char('0'));
    number += locale.decimalPoint() + fraction.leftJustified(decimals, QLatin1Char('0'));
  }
  // Put the number into the locale's own pattern for a sample amount of the same sign.
  const QString symbol = CurrencyString();
  // The sign is taken after rounding, so -0.001 with two decimals shows as plain zero and not as a
  // negative amount.
  const double sampleValue = negative && units != 0 ? -1.0 : 1.0;
  const QString sample = locale.toCurrencyString(sampleValue, symbol, decimals);
  // Formatted with the same decimals as the sample so that it can be found inside it; what
  // surrounds it, such as sign, symbol or brackets, is kept.
  const QString sampleNumber = locale.toString(1.0, 'f', decimals);
  const int at = static_cast<int>(sample.indexOf(sampleNumber));
  // When the plain number does not occur in the sample, a simple sign, symbol and number order is
  // used.
  if (at < 0) return (negative && units != 0 ? QStringLiteral("-") : QString()) + symbol + number;
  QString result = sample;
  result.replace(at, sampleNumber.size(), number);
  return result;
}

QString MoneyToPlainText(const QString& text) {
  // The symbol goes first, since a point or dash inside it would pass the number filter.
  QString plain = StrStripNonNumberChars(StrDelete(CurrencyString(), text));
  const int open = static_cast<int>(text.indexOf(QLatin1Char('(')));
  // Brackets mark a negative amount in some locales: "($5.00)" becomes "-5.00". A minus already in
  // front is not doubled.
  if (open >= 0 && text.indexOf(QLatin1Char(')'), open) > open && !plain.isEmpty() && !plain.startsWith(QLatin1Char('-')))
    plain.prepend(QLatin1Char('-'));
  return plain;
}

// Works out what an edit field would hold after a key press, so the result can be checked before
// it is accepted. The selection is replaced by the key; a null key only deletes it.
QString GetChangedText(const QString& text, int selStart, int selLength, QChar key) {
  QString result = text;
  // Keeps the insert position inside the text, so a start past the end appends.
  selStart = std::clamp(selStart, 0, static_cast<int>(result.size()));
  if (selLength > 0) result.remove(selStart, selLength);
  if (!key.isNull()) result.insert(selStart, key);
  return result;
}

bool StrIsInteger(const QString& text) {
  if (text.isEmpty()) return false;
  const QChar point = DecimalSeparator();
  for (QChar c : text)
    if (!CharIsNumber(c) || c == point) return false;
  return true;
}

bool StrIsFloatMoney(const QString& text) {
  const QChar point = DecimalSeparator();
  int points = 0;
  for (QChar c : text) {
    // The decimal separator is tested before CharIsMoney, because it is allowed only once. An
    // empty text passes.
    if (c == point) {
      if (++points > 1) return false;
    } else if (!CharIsMoney(c)) {
      return false;
    }
  }
  return true;
}

QString StrDelete(const QString& part, const QString& text) {
  // There is nothing to look for when the locale has no currency symbol, so the text is returned
  // unchanged.
  if (part.isEmpty()) return text;
  QString result = text;
  result.remove(part, Qt::CaseInsensitive);
  return result;
}

int BooleanToInteger(bool value) { return value ? 1 : 0; }

bool StringToBoolean(const QString& text) {
  // The whole text must match, apart from case; anything else, blanks around the word included, is
  // false.
  static const char* const trueWords[] = {"true", "t", "y", "yes", "1"};
  for (const char* word : trueWords)
    if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// --- Dates --------------------------------------------------------------------------------

int MakeYear4Digit(int year, int windowsillYear) {
  // A negative pivot has no meaning; read it as the start of the 1900s.
  if (windowsillYear < 0) windowsillYear = 0;
  // 100 is read as year 00 of a century, for the year here and for the pivot below.
  if (year == 100) year = 0;
  if (windowsillYear == 100) windowsillYear = 0;
  if (windowsillYear < 100) windowsillYear += 1900;
  if (year < 0 || year >= 100) return year;
  // The year goes into the pivot's century, and one century later if it falls before the pivot.
  // With pivot 1950, 50 gives 1950 while 49 gives 1949 and then 2049.
  int result = year + (windowsillYear / 100) * 100;
  if (result < windowsillYear) result += 100;
  return result;
}

bool StrIsDateTime(const QString& text) {
  const int length = static_cast<int>(text.size());
  // These cheap limits on length and character counts throw out most other text before any
  // parsing. Dashes and points are refused here, although the date scanner itself takes them as
  // separators.
  if (length < 6 || length > 30) return false;
  int colons = 0, slashes = 0, spaces = 0, digits = 0, letters = 0;
  for (QChar c : text) {
    if (c == QLatin1Char(':'))
      ++colons;
    else if (c == QLatin1Char('/'))
      ++slashes;
    else if (c == QLatin1Char(' '))
      ++spaces;
    else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      ++digits;
    else if (c.isLetter())
      ++letters;
    else
      return false;
  }
  if (colons + slashes + spaces == 0) return false;
  if (slashes > 2 || colons > 3 || spaces > 6 || letters > 10) return false;
  if (digits < 3 || digits > 16) return false;
  return SafeStrToDateTime(PreformatDateString(text)) != 0.0;
}

QString PreformatDateString(const QString& text) {
  QString result = text;
  // Full names go before short ones: replacing "Mar" first would turn "March" into "3ch". "March 5
  // 2001" becomes "3 5 2001".
  for (int month = 1; month <= 12; ++month) {
    const QString name = LongMonthName(month);
    if (!name.isEmpty()) result.replace(name, QString::number(month), Qt::CaseInsensitive);
  }
  for (int month = 1; month <= 12; ++month) {
    const QString name = ShortMonthName(month);
    if (!name.isEmpty()) result.replace(name, QString::number(month), Qt::CaseInsensitive);
  }
  // One pass: "   " becomes "  ", not " ".
  QString collapsed;
  collapsed.reserve(result.size());
  for (int i = 0; i < result.size(); ++i) {
    collapsed += result.at(i);
    if (result.at(i) == QLatin1Char(' ') && i + 1 < result.size() && result.at(i + 1) == QLatin1Char(' ')) ++i;
  }
  return collapsed;
}

TDateTime SafeStrToDateTime(const QString& text) {
  TDateTime value = 0;
  // Failure gives 0.0, which is also the value of day zero at midnight; use TryStrToDateTime where
  // the two must be told apart.
  return TryStrToDateTime(PreformatDateString(text), value) ? value : 0.0;
}

TDateTime SafeStrToDate(const QString& text) {
  TDateTime value = 0;
  return TryStrToDate(PreformatDateString(text), value) ? value : 0.0;
}

TDateTime SafeStrToTime(const QString& text) {
  TDateTime value = 0;
  return TryStrToTime(text, value) ? value : 0.0;
}

bool DateIsNull(TDateTime date, TdtKind kind) {
  switch (kind) {
    case dtkDateOnly:
      // Day numbers start at 1 here, so a value that holds only a time has no date.
      return date < 1.0;
    case dtkTimeOnly:
      // Midnight has no fraction and so counts as no time.
      return TimeOnly(date) == 0.0;
    case dtkDateTime:
      return date == 0.0;
  }
  return true;
}

// trunc goes towards zero, so -1.25 splits into day -1 and a fraction of -0.25.
TDateTime TimeOnly(TDateTime date) { return date - std::trunc(date); }
TDateTime DateOnly(TDateTime date) { return std::trunc(date); }

namespace {

// Day 0 of a TDateTime is 30 December 1899, which makes 1 January 1900 day 2.
const qint64 kDayZero = QDate(1899, 12, 30).toJulianDay();

// Reads the text from position pos: blanks, then a number of at most 4 digits.
bool ScanNumber(const QString& s, int& pos, int& value, int* digits = nullptr) {
  while (pos < s.size() && s.at(pos) == QLatin1Char(' ')) ++pos;
  const int start = pos;
  value = 0;
  while (pos < s.size() && s.at(pos) >= QLatin1Char('0') && s.at(pos) <= QLatin1Char('9') && pos - start < 4) {
    value = value * 10 + (s.at(pos).unicode() - '0');
    ++pos;
  }
  if (digits) *digits = pos - start;
  // A fifth digit makes the number invalid instead of starting a new one. The position has moved
  // even on failure, so a caller that wants to go on must restore it.
  return pos > start && !(pos < s.size() && s.at(pos).isDigit());
}

bool IsDateSeparator(QChar c) {
  return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// The separator between date numbers; a run of blanks counts when no other sign follows.
bool ScanDateSeparator(const QString& s, int& pos) {
  // Works on a copy and sets pos only on success. In "5 / 6" the blanks and the slash are one
  // separator; in "5 6" the blank alone serves, because a digit follows.
  int p = pos;
  bool blanks = false;
  while (p < s.size() && s.at(p) == QLatin1Char(' ')) {
    ++p;
    blanks = true;
  }
  if (p < s.size() && IsDateSeparator(s.at(p))) {
    pos = p + 1;
    return true;
  }
  if (blanks && p < s.size() && s.at(p).isDigit()) {
    pos = p;
    return true;
  }
  return false;
}

enum class TDateOrder { MDY, DMY, YMD };

TDateOrder LocaleDateOrder() {
  // The order is read from where the day, month and year letters stand in the short format:
  // "dd.MM.yyyy" is DMY, "yyyy-MM-dd" is YMD, and what fits neither is MDY.
  const QString format = QLocale().dateFormat(QLocale::ShortFormat);
  const auto d = format.indexOf(QLatin1Char('d'));
  const auto m = format.indexOf(QLatin1Char('M'));
  const auto y = format.indexOf(QLatin1Char('y'));
  if (y >= 0 && (d < 0 || y < d) && (m < 0 || y < m)) return TDateOrder::YMD;
  if (d >= 0 && m >= 0 && d < m) return TDateOrder::DMY;
  return TDateOrder::MDY;
}

int ExpandTwoDigitYear(int year) {
  int current = CurrentYear() - TwoDigitYearCenturyWindow;
  year += current - current % 100;
  // With the window at 50 and the current year 2024 the span starts at 1974: 80 becomes 1980,
  // while 30 becomes 1930 and then 2030.
  if (TwoDigitYearCenturyWindow > 0 && year < current) year += 100;
  return year;
}

bool ScanDate(const QString& s, int& pos, TDateTime& value) {
  int n1, n2, n3 = 0, digits1, digits3 = 0;
  if (!ScanNumber(s, pos, n1, &digits1)) return false;
  if (!ScanDateSeparator(s, pos)) return false;
  if (!ScanNumber(s, pos, n2)) return false;
  bool hasThird = false;
  // The separator may be consumed before the third number fails. Going back to here leaves it in
  // place, so that "12/05/" is caught by the trailing separator check.
  int save = pos;
  if (ScanDateSeparator(s, pos) && ScanNumber(s, pos, n3, &digits3))
    hasThird = true;
  else
    pos = save;
  int year, month, day, yearDigits;
  // The locale alone decides the order. "2001-05-12" in an MDY locale takes 2001 as the month and
  // is refused by TryEncodeDate.
  const TDateOrder order = LocaleDateOrder();
  if (!hasThird) {
    year = CurrentYear();
    yearDigits = 4;
    if (order == TDateOrder::DMY) {
      day = n1;
      month = n2;
    } else {
      month = n1;
      day = n2;
    }
  } else {
    switch (order) {
      case TDateOrder::MDY:
        month = n1, day = n2, year = n3, yearDigits = digits3;
        break;
      case TDateOrder::DMY:
        day = n1, month = n2, year = n3, yearDigits = digits3;
        break;
      default:
        year = n1, month = n2, day = n3, yearDigits = digits1;
        break;
    }
    // The number of digits typed counts, not the value: "01" is expanded, while "0001" stays year
    // 1.
    if (yearDigits <= 2) year = ExpandTwoDigitYear(year);
  }
  // A trailing separator ("12/05/2001/") is not a date.
  int p = pos;
  while (p < s.size() && s.at(p) == QLatin1Char(' ')) ++p;
  if (p < s.size() && IsDateSeparator(s.at(p))) return false;
  return TryEncodeDate(year, month, day, value);
}

bool ScanWord(const QString& s, int& pos, const QString& word) {
  // A locale may have no AM or PM text; an empty word would match everywhere.
  if (word.isEmpty()) return false;
  int p = pos;
  while (p < s.size() && s.at(p) == QLatin1Char(' ')) ++p;
  // Only the start of the rest is compared, without looking for a word end, so callers must try
  // longer words first.
  if (s.mid(p, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
  pos = p + static_cast<int>(word.size());
  return true;
}

bool ScanTime(const QString& s, int& pos, TDateTime& value) {
  int hour, minute = 0, second = 0, msec = 0;
  if (!ScanNumber(s, pos, hour)) return false;
  auto scanChar = [&](QChar c) {
    int p = pos;
    while (p < s.size() && s.at(p) == QLatin1Char(' ')) ++p;
    if (p < s.size() && s.at(p) == c) {
      pos = p + 1;
      return true;
    }
    return false;
  };
  if (scanChar(QLatin1Char(':'))) {
    if (!ScanNumber(s, pos, minute)) return false;
    if (scanChar(QLatin1Char(':'))) {
      if (!ScanNumber(s, pos, second)) return false;
      // The digits after the point are a plain count of milliseconds: ".5" is 5 and ".500" is 500.
      if (scanChar(QLatin1Char('.')) && !ScanNumber(s, pos, msec)) return false;
    }
  }
  const QLocale locale;
  int ampm = 0;
  // The single letter comes last: if "A" were taken from "AM", the M would remain and the text
  // would not end where it should.
  if (ScanWord(s, pos, locale.amText()) || ScanWord(s, pos, QStringLiteral("AM")) || ScanWord(s, pos, QStringLiteral("A")))
    ampm = 1;
  else if (ScanWord(s, pos, locale.pmText()) || ScanWord(s, pos, QStringLiteral("PM")) ||
           ScanWord(s, pos, QStringLiteral("P")))
    ampm = 2;
  if (ampm != 0) {
    // On the 12-hour clock 12 AM becomes 0, 12 PM stays 12 and 7 PM becomes 19; hour 0 or 13 with
    // a marker is an error.
    if (hour == 0 || hour > 12) return false;
    if (ampm == 1 && hour == 12) hour = 0;
    if (ampm == 2 && hour < 12) hour += 12;
  }
  return TryEncodeTime(hour, minute, second, msec, value);
}

bool AtEnd(const QString& s, int pos) {
  while (pos < s.size() && s.at(pos) == QLatin1Char(' ')) ++pos;
  return pos >= s.size();
}

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
  if (year < 1 || year > 9999) return false;
  const QDate date(year, month, day);
  if (!date.isValid()) return false;
  // Julian day numbers count whole days, so the difference from day zero is the date value
  // directly.
  value = static_cast<TDateTime>(date.toJulianDay() - kDayZero);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
    return false;
  // The time is a fraction of the 86400000 milliseconds in a day: 18:00 is 64800000 of them, or
  // 0.75.
  value = ((hour * 3600000.0) + minute * 60000.0 + second * 1000.0 + msec) / 86400000.0;
  return true;
}

bool TryStrToDate(const QString& text, TDateTime& value) {
  int pos = 0;
  TDateTime date = 0;
  // The whole text must be used up apart from trailing blanks, so a date followed by a time is
  // refused here.
  if (!ScanDate(text, pos, date) || !AtEnd(text, pos)) return false;
  value = date;
  return true;
}

bool TryStrToTime(const QString& text, TDateTime& value) {
  int pos = 0;
  TDateTime time = 0;
  if (!ScanTime(text, pos, time) || !AtEnd(text, pos)) return false;
  value = time;
  return true;
}

bool TryStrToDateTime(const QString& text, TDateTime& value) {
  int pos = 0;
  TDateTime date = 0, time = 0;
  // A date is tried first, and a text that starts with one is never reread as a time alone.
  // "12:30" has no date separator after 12, so it goes to TryStrToTime, which starts again from
  // the beginning.
  if (ScanDate(text, pos, date)) {
    if (AtEnd(text, pos)) {
      value = date;
      return true;
    }
    if (ScanTime(text, pos, time) && AtEnd(text, pos)) {
      // Before day zero the time is counted away from zero: day -1 at 06:00 is -1.25, not -0.75.
      value = date < 0 ? date - time : date + time;
      return true;
    }
    return false;
  }
  return TryStrToTime(text, value);
}

TDateTime Now() {
  const QDateTime now = QDateTime::currentDateTime();
  TDateTime date = static_cast<TDateTime>(now.date().toJulianDay() - kDayZero);
  // Local time; adding the fraction is enough, as present dates lie after day zero.
  return date + now.time().msecsSinceStartOfDay() / 86400000.0;
}

int CurrentYear() { return QDate::currentDate().year(); }

// --- List views ---------------------------------------------------------------------------

TItemStates ConvertStates(unsigned bits) {
  // Translates each known bit by itself, so 3 gives focused and selected; other bits are ignored.
  TItemStates states;
  if (bits & 32u) states.Include(isActivating);
  if (bits & 4u) states.Include(isCut);
  if (bits & 8u) states.Include(isDropHilited);
  if (bits & 1u) states.Include(isFocused);
  if (bits & 2u) states.Include(isSelected);
  return states;
}

// The first set is the state before the change and the second the state after it. Each of these
// four tests reports a transition, so a state that is present in both sets gives false.
bool ChangeHasSelect(const TItemStates& o, const TItemStates& n) {
  return !o.Contains(isSelected) && n.Contains(isSelected);
}
bool ChangeHasDeselect(const TItemStates& o, const TItemStates& n) {
  return o.Contains(isSelected) && !n.Contains(isSelected);
}
bool ChangeHasFocus(const TItemStates& o, const TItemStates& n) {
  return !o.Contains(isFocused) && n.Contains(isFocused);
}
bool ChangeHasDefocus(const TItemStates& o, const TItemStates& n) {
  return o.Contains(isFocused) && !n.Contains(isFocused);
}

QString GetListItemColumn(const TListItem* item, int column) {
  if (!item || column < 0) return QString();
  // Column 0 is the caption and column n is subitem n - 1, so an item with one subitem has columns
  // 0 and 1, and column 2 gives an empty text.
  if (item->SubItems().size() < column) return QString();
  return column == 0 ? item->Caption() : item->SubItems().at(column - 1);
}

// --- Layout -------------------------------------------------------------------------------

void CenterHeight(QWidget* control, const QWidget* reference) {
  if (!control || !reference) return;
  // move() takes coordinates in the control's parent, so this centres the control in the reference
  // when that is its parent. A control taller than the reference gets a negative y.
  control->move(control->x(), (reference->height() - control->height()) / 2);
}

int ToRightOf(const QWidget* control, int gap) {
  // Without a neighbour the gap is measured from the left edge, so a row can start with null.
  if (!control) return gap;
  return control->x() + control->width() + gap;
}

}  // namespace plexor
