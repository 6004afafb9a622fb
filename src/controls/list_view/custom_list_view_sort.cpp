/*
 * Sorts the items by one column, whose settings are kept in ColumnInfos under the column's index.
 * A header click, an edit, an insert or the end of an update can lead to Resort, which settles the
 * direction and data type, stores them as the current ones and runs CustomSort. CompareCallback
 * then reads these current values for each pair of items. Only a user action moves the direction
 * on, so automatic re-sorts keep the order last chosen.
 */
#include "controls/list_view/custom_list_view_sort.h"

#include <stdexcept>

#include "controls/component_functions.h"
#include "controls/show_message.h"

namespace plexor {

namespace {

// Compares instead of subtracting, so far-apart integers cannot overflow and fractions are not cut
// off: 0.2 and 0.7 give -1, where their difference as an int would be 0.
template <typename T>
int Sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

TCustomListViewSort::TCustomListViewSort(QWidget* parent) : TCustomListViewCols(parent) {}

// Marks the view before its members go, so that Resort returns at once and AllowChange no longer
// asks the program's handlers during teardown.
TCustomListViewSort::~TCustomListViewSort() { SetDestroying(); }

// Columns come and go without touching ColumnInfos, so the methods that need an info call this
// before they look one up.
void TCustomListViewSort::SynchColCount() { ColumnInfos.SetCount(ColumnCount()); }

TColumnDataType TCustomListViewSort::GetColumnDataType(int index) {
  SynchColCount();
  const TColumnInfo* info = ColumnInfos.GetItems(index);
  return info ? info->DataType : ctUnknown;
}

void TCustomListViewSort::SetColumnDataTypes(int index, TColumnDataType type) {
  SynchColCount();
  if (TColumnInfo* info = ColumnInfos.GetItems(index)) info->DataType = type;
}

void TCustomListViewSort::SetColumnDataType(TListColumn* column, TColumnDataType type) {
  if (column && column->Owner() == this) SetColumnDataTypes(column->Index(), type);
}

TColumnSortType TCustomListViewSort::GetColumnSortType(int index) {
  SynchColCount();
  const TColumnInfo* info = ColumnInfos.GetItems(index);
  return info ? info->SortType : stToggle;
}

void TCustomListViewSort::SetColumnSortTypes(int index, TColumnSortType type) {
  SynchColCount();
  if (TColumnInfo* info = ColumnInfos.GetItems(index)) info->SortType = type;
}

// Being const, this does not synchronize the infos first; a column that has no info yet reports
// soAscending.
TSortDirection TCustomListViewSort::GetColumnStartDirection(int index) const {
  const TColumnInfo* info = ColumnInfos.GetItems(index);
  return info ? info->StartDirection : soAscending;
}

void TCustomListViewSort::SetColumnStartDirection(int index, TSortDirection direction) {
  SynchColCount();
  if (TColumnInfo* info = ColumnInfos.GetItems(index)) info->StartDirection = direction;
}

void TCustomListViewSort::SetLastColumnClicked(int index) { LastColumnClicked = index < ColumnCount() ? index : -1; }

// A null column or one of another view resets the index to -1, which makes the next Resort(bool)
// fall back to column 0.
void TCustomListViewSort::SetLastColumn(TListColumn* column) {
  LastColumnClicked = column && column->Owner() == this ? column->Index() : -1;
}

void TCustomListViewSort::ColClick(TListColumn* column) {
  TCustomListViewCols::ColClick(column);
  // Has to come before Resort(true), which finds its column through LastColumnClicked.
  SetLastColumn(column);
  if (FSortOnColumnClick) Resort(true);
}

void TCustomListViewSort::Resort(bool userAction) {
  if (LastColumnClicked >= 0 && LastColumnClicked < ColumnCount())
    Resort(Column(LastColumnClicked), userAction);
  else
    Resort(0, userAction);
}

void TCustomListViewSort::Resort(int index, bool userAction) {
  if (TListColumn* column = Column(index)) Resort(column, userAction);
}

void TCustomListViewSort::Resort(TListColumn* column, bool userAction) {
  if (Destroying() || !column) return;
  SynchColCount();
  ColumnInfos.SelectedIndex = column->Index();
  TColumnInfo* info = ColumnInfos.GetSelectedColumnInfo();
  if (!info) return;
  TColumnDataType dataType = info->DataType;
  // The guess is stored in the column's info below, so later sorts reuse it even if the texts have
  // changed in kind. While every text is empty the type stays ctUnknown, and the next sort guesses
  // again.
  if (dataType == ctUnknown) dataType = GuessDataTypeForColumn(column->Index());
  if (userAction) info->Direction = info->NextDirection();
  TSortDirection direction = info->Direction;
  // Runs before anything is stored, so a direction or type changed by the handler also becomes the
  // column's setting for later sorts.
  if (OnBeforeSort) OnBeforeSort(this, column, direction, dataType);
  info->Direction = direction;
  info->DataType = dataType;
  ColumnInfos.CurrentDirection = direction;
  ColumnInfos.CurrentDataType = dataType;
  // With soNone or an unknown type the items stay in their present order and OnAfterSort is not
  // emitted.
  if (direction != soNone && dataType != ctUnknown) {
    sortErrorShown_ = false;
    CustomSort([this](TListItem* a, TListItem* b) { return CompareCallback(a, b); });
    Q_EMIT OnAfterSort(this);
  }
}

// The first non-empty text decides alone: "", "12", "abc" gives ctInteger. Boolean, date-only,
// time-only, case-sensitive and owner-sorted columns are not guessed; their type has to be set or
// supplied by OnBeforeSort.
TColumnDataType TCustomListViewSort::GuessDataTypeForColumn(int index) const {
  for (int i = 0; i < ItemCount(); ++i) {
    const QString text = GetListItemColumn(Item(i), index);
    if (text.isEmpty()) continue;
    if (StrIsInteger(text)) return ctInteger;
    if (StrIsFloatMoney(text)) return ctFloat;
    if (StrIsDateTime(text)) return ctDateTime;
    return ctStringNoCase;
  }
  return ctUnknown;
}

int TCustomListViewSort::SortStringCase(const QString& a, const QString& b) { return QString::localeAwareCompare(a, b); }

// Texts that differ only in case, such as "Abc" and "abc", compare as equal and so keep their
// order in the sort.
int TCustomListViewSort::SortStringNoCase(const QString& a, const QString& b) {
  return QString::localeAwareCompare(a.toLower(), b.toLower());
}

int TCustomListViewSort::SortInteger(const QString& a, const QString& b) {
  return Sign(StrToIntDef(a, 0), StrToIntDef(b, 0));
}

int TCustomListViewSort::SortFloat(const QString& a, const QString& b) {
  return Sign(StrToFloatDef(StrStripNonNumberChars(a), 0), StrToFloatDef(StrStripNonNumberChars(b), 0));
}

int TCustomListViewSort::SortBoolean(const QString& a, const QString& b) {
  return BooleanToInteger(StringToBoolean(a)) - BooleanToInteger(StringToBoolean(b));
}

int TCustomListViewSort::SortDate(const QString& a, const QString& b) { return Sign(SafeStrToDate(a), SafeStrToDate(b)); }

int TCustomListViewSort::SortTime(const QString& a, const QString& b) { return Sign(SafeStrToTime(a), SafeStrToTime(b)); }

int TCustomListViewSort::SortDateTime(const QString& a, const QString& b) {
  return SortDateTime(SafeStrToDateTime(a), SafeStrToDateTime(b));
}

int TCustomListViewSort::SortDateTime(TDateTime a, TDateTime b) { return Sign(a, b); }

int TCustomListViewSort::SortOwnerSort(const QString& a, const QString& b) {
  // The handler is given the second text first.
  return OnOwnerSort ? OnOwnerSort(this, GetLastColumn(), b, a, ColumnInfos.CurrentDirection) : 0;
}

int TCustomListViewSort::CompareCallback(TListItem* item1, TListItem* item2) {
  if (!item1 || !item2) return 0;
  const QString text1 = GetListItemColumn(item1, ColumnInfos.SelectedIndex);
  const QString text2 = GetListItemColumn(item2, ColumnInfos.SelectedIndex);
  try {
    int result = 0;
    switch (ColumnInfos.CurrentDataType) {
      case ctStringCase:
        result = SortStringCase(text1, text2);
        break;
      case ctStringNoCase:
        result = SortStringNoCase(text1, text2);
        break;
      case ctInteger:
        result = SortInteger(text1, text2);
        break;
      case ctFloat:
        result = SortFloat(text1, text2);
        break;
      case ctBoolean:
        result = SortBoolean(text1, text2);
        break;
      case ctDateTime:
        result = SortDateTime(text1, text2);
        break;
      case ctDate:
        result = SortDate(text1, text2);
        break;
      case ctTime:
        result = SortTime(text1, text2);
        break;
      case ctOwnerSort:
        // Returned without the reversal below: the handler is given the direction, and its result
        // is used as it stands.
        return SortOwnerSort(text1, text2);
      default:
        // Caught below, so a call with a type not listed here shows the message and returns 0.
        throw std::runtime_error("TCustomListViewSort.SortItems: bad data type");
    }
    // The comparisons above are all ascending and are reversed here: 5 against 9 gives -1, or 1
    // when descending. Equal items stay 0, so they keep their order either way.
    return ColumnInfos.CurrentDirection == soDescending ? -result : result;
  } catch (const std::exception& e) {
    // One message per sort: a comparison that fails once fails for most pairs.
    if (!sortErrorShown_) {
      sortErrorShown_ = true;
      ShowMessage(this, QStringLiteral("Exception comparing  ") + text1 + QStringLiteral(" and ") + text2 +
                            QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    // A pair that cannot be compared counts as equal, and the sort runs on to its end.
    return 0;
  }
}

// Sorts again at once, even inside an update, unlike InsertItem.
void TCustomListViewSort::Edit(TListItem* item, const QString& text) {
  TCustomListViewCols::Edit(item, text);
  if (FAutoResort) Resort(false);
}

void TCustomListViewSort::InsertItem(TListItem* item) {
  TCustomListViewCols::InsertItem(item);
  if (!FAutoResort) return;
  // Many items added inside an update are sorted once, at its end.
  if (Updating())
    resortPending_ = true;
  else
    Resort(false);
}

void TCustomListViewSort::EndUpdate() {
  // The base goes first, so that Updating() tells whether this was the outermost EndUpdate; an
  // inner one leaves the pending sort waiting.
  TCustomListViewCols::EndUpdate();
  if (!Updating() && resortPending_) {
    resortPending_ = false;
    // Checked again because auto-resort may have been turned off since the insert; the pending
    // sort is then dropped.
    if (FAutoResort) Resort(false);
  }
}

}  // namespace plexor
