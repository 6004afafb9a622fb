#pragma once
#include "controls/component_functions.h"
#include "controls/list_view/column_info_list.h"
#include "controls/list_view/custom_list_view_cols.h"

namespace plexor {

// TBeforeSortEvent: may change the direction and the data type of the sort about to run.
using TBeforeSortEvent =
    std::function<void(QObject* Sender, TListColumn* Column, TSortDirection& Direction, TColumnDataType& DataType)>;
// TOwnerSortEvent: compares two texts of the column for ctOwnerSort.
using TOwnerSortEvent = std::function<int(QObject* Sender, TListColumn* pcColumn, const QString& ps1,
                                          const QString& ps2, TSortDirection leDirection)>;

// A list view that sorts its items by any column: a click on a column header sorts by it,
// with a sort type, a start direction and a data type per column; a column without a data
// type is sorted as its contents suggest.
class TCustomListViewSort : public TCustomListViewCols {
  Q_OBJECT

 public:
  explicit TCustomListViewSort(QWidget* parent = nullptr);
  ~TCustomListViewSort() override;

  TColumnDataType GetColumnDataType(int index);
  void SetColumnDataTypes(int index, TColumnDataType type);
  void SetColumnDataType(TListColumn* column, TColumnDataType type);
  TColumnSortType GetColumnSortType(int index);
  void SetColumnSortTypes(int index, TColumnSortType type);
  TSortDirection GetColumnStartDirection(int index) const;
  void SetColumnStartDirection(int index, TSortDirection direction);

  void SynchColCount();
  void Resort(bool userAction);
  void Resort(int index, bool userAction);
  void Resort(TListColumn* column, bool userAction);
  TColumnDataType GuessDataTypeForColumn(int index) const;
  int CompareCallback(TListItem* item1, TListItem* item2);

  int GetLastColumnClicked() const { return LastColumnClicked; }
  void SetLastColumnClicked(int index);
  TListColumn* GetLastColumn() const { return Column(LastColumnClicked); }
  TSortDirection CurrentSortDirection() const { return ColumnInfos.CurrentDirection; }
  bool CurrentSortAscending() const { return ColumnInfos.CurrentDirection == soAscending; }
  bool CurrentSort() const { return ColumnInfos.CurrentDirection != soNone; }
  const TColumnInfoList& GetColumnInfos() const { return ColumnInfos; }

  bool SortOnColumnClick() const { return FSortOnColumnClick; }
  void SetSortOnColumnClick(bool on) { FSortOnColumnClick = on; }
  bool AutoResort() const { return FAutoResort; }
  void SetAutoResort(bool on) { FAutoResort = on; }

  void EndUpdate() override;

  TBeforeSortEvent OnBeforeSort;
  TOwnerSortEvent OnOwnerSort;

  static int SortStringCase(const QString& a, const QString& b);
  static int SortStringNoCase(const QString& a, const QString& b);
  static int SortInteger(const QString& a, const QString& b);
  static int SortFloat(const QString& a, const QString& b);
  static int SortBoolean(const QString& a, const QString& b);
  static int SortDate(const QString& a, const QString& b);
  static int SortTime(const QString& a, const QString& b);
  static int SortDateTime(const QString& a, const QString& b);
  static int SortDateTime(TDateTime a, TDateTime b);
  int SortOwnerSort(const QString& a, const QString& b);

 Q_SIGNALS:
  void OnAfterSort(QObject* sender);

 protected:
  virtual void SetLastColumn(TListColumn* column);
  void ColClick(TListColumn* column) override;
  void Edit(TListItem* item, const QString& text) override;
  void InsertItem(TListItem* item) override;

  TColumnInfoList ColumnInfos;
  int LastColumnClicked = -1;

 private:
  bool FSortOnColumnClick = true;
  bool FAutoResort = true;
  bool resortPending_ = false;
  bool sortErrorShown_ = false;
};

}  // namespace plexor
